#include "ui/common/ServiceFormScreen.h"

#include <QEvent>

#include "edition/HlvInfo.h"
#include "platform/ui/KeyboardNotifications.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"

ServiceFormScreen::ServiceFormScreen(const ApplicationContext& app, QObject* parent)
    : HalvoraViewController(app, parent)
{
}

void ServiceFormScreen::viewDidLoad()
{
    HalvoraViewController::viewDidLoad();
    if (!titleKey().isEmpty())
        setTitle(uiText(titleKey()));
    ScreenLook::setPatternBackground(view(), HlvInfo::backGroundImageName(edition()));
    if (m_scrollView) {
        // Scroll indicators would narrow the form; it still scrolls while the keyboard covers part of it.
        m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fitToView();
        view()->installEventFilter(this);
        ScreenLook::setClearBackground(m_scrollView);
        ScreenLook::setClearBackground(m_scrollView->contentView());
    }
}

void ServiceFormScreen::viewWillAppear(bool animated)
{
    HalvoraViewController::viewWillAppear(animated);
    auto* keyboard = KeyboardNotifications::instance();
    QObject::disconnect(m_showConnection);
    QObject::disconnect(m_hideConnection);
    m_showConnection =
        connect(keyboard, &KeyboardNotifications::keyboardDidShow, this, &ServiceFormScreen::keyboardDidShow);
    m_hideConnection =
        connect(keyboard, &KeyboardNotifications::keyboardDidHide, this, &ServiceFormScreen::keyboardDidHide);
    m_keyboardVisible = false;
    setUp();
    if (scalesFonts() && navigateDelegate())
        navigateDelegate()->updateFontsOnView(view());
}

void ServiceFormScreen::viewWillDisappear(bool animated)
{
    QObject::disconnect(m_showConnection);
    QObject::disconnect(m_hideConnection);
    HalvoraViewController::viewWillDisappear(animated);
}

void ServiceFormScreen::keyboardDidShow(const QRect& keyboardInWindow)
{
    if (m_keyboardVisible)
        return;
    if (m_scrollView)
        m_scrollView->shrinkAboveKeyboard(keyboardInWindow);
    m_keyboardVisible = true;
}

void ServiceFormScreen::keyboardDidHide(const QRect& keyboardInWindow)
{
    Q_UNUSED(keyboardInWindow);
    if (!m_keyboardVisible)
        return;
    if (m_scrollView)
        m_scrollView->fillParent();
    m_keyboardVisible = false;
}

bool ServiceFormScreen::lengthAllowed(const TextField* field, int start, int length, const QString& replacement,
                                      int maxLength)
{
    Q_UNUSED(start);
    return field->text().size() - length + replacement.size() <= maxLength;
}

void ServiceFormScreen::limitLength(TextField* field, int maxLength)
{
    if (!field)
        return;
    field->setShouldChange([maxLength](TextField* f, int start, int length, const QString& replacement) {
        return lengthAllowed(f, start, length, replacement, maxLength);
    });
}

void ServiceFormScreen::showInputError(const QString& messageKey, const QString& buttonKey, QWidget* focus)
{
    if (navigateDelegate())
        navigateDelegate()->showLanguageBasedAlert(QLatin1String(FlowKeys::ERROR_TITLE), messageKey, buttonKey,
                                                   nullptr);
    if (focus)
        focus->setFocus();
}

bool ServiceFormScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scrollView && watched == view() && event->type() == QEvent::Resize && !m_keyboardVisible)
        fitToView();
    return HalvoraViewController::eventFilter(watched, event);
}

void ServiceFormScreen::fitToView()
{
    // The content is the screen's visible area: nothing to scroll until the keyboard covers a part.
    m_scrollView->setContentSize(view()->size());
    m_scrollView->fillParent();
}

void ServiceFormScreen::refuseParameterDelimiters(TextField* field)
{
    field->setRefusedCharacters(QStringLiteral("#|"));
}
