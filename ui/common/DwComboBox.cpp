#include "ui/common/DwComboBox.h"

#include <algorithm>

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

#include "platform/bundle/Bundle.h"
#include "platform/ui/FontHelper.h"
#include "platform/ui/Window.h"

namespace
{

int showFadeMs = 300;
int hideFadeMs = 200;
constexpr double ChoiceRowHeight = 30;
// The room the arrow of the button's background takes at its right edge, at a scale of 1.
constexpr int ArrowRoom = 28;
constexpr int WindowMargin = 5;
constexpr double CornerRadius = 5;

void fade(QWidget* widget, double from, double to, int milliseconds, std::function<void()> done)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    if (milliseconds <= 0) {
        effect->setOpacity(to);
        if (done)
            done();
        return;
    }
    effect->setOpacity(from);
    auto* animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setDuration(milliseconds);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QPropertyAnimation::finished, widget, [done]() {
        if (done)
            done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void DwComboBox::setFadeDurations(int showMilliseconds, int hideMilliseconds)
{
    showFadeMs = showMilliseconds;
    hideFadeMs = hideMilliseconds;
}

DwComboBox::DwComboBox(const QRect& frame, double fontScale, QWidget* parent) : QWidget(parent), m_fontScale(fontScale)
{
    setGeometry(frame);
    m_button = new QPushButton(QStringLiteral("--Select--"), this);
    m_button->setGeometry(0, 0, frame.width(), frame.height());
    m_button->setFlat(true);
    setRightToLeft(false);
    m_button->setFont(FontHelper::font(QStringLiteral("Helvetica"), 17 * m_fontScale));
    connect(m_button, &QPushButton::clicked, this, [this]() { buttonPressed(); });
    m_dropDownHeight = 60 * m_fontScale;

    m_viewControl = new QWidget;
    m_viewControl->setObjectName(QStringLiteral("comboOverlay"));
    m_viewControl->setAttribute(Qt::WA_StyledBackground);
    // Each rule scoped to its widget: an unscoped rule would dim every row of the list as well.
    m_viewControl->setStyleSheet(QStringLiteral("#comboOverlay { background-color: rgba(0, 0, 0, 26); }"
                                                "#comboList, #comboList #qt_scrollarea_viewport,"
                                                "#comboList #tableContent { background-color: white; }"));
    m_viewControl->installEventFilter(this);
    m_viewControl->hide();
    m_table = new TableView(m_viewControl);
    m_table->setObjectName(QStringLiteral("comboList"));
    m_table->installEventFilter(this);
    // The border is drawn over the rows' edges, as a layer border is, so the rows keep the whole
    // height: a list whose rows fit does not scroll.
    m_listBorder = new QWidget(m_table);
    m_listBorder->setObjectName(QStringLiteral("comboListBorder"));
    m_listBorder->setAttribute(Qt::WA_StyledBackground);
    m_listBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_listBorder->setStyleSheet(
        QStringLiteral("#comboListBorder { background: transparent; border: 1.5px solid grey; border-radius: 5px; }"));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

DwComboBox::~DwComboBox()
{
    if (m_viewControl)
        delete m_viewControl;
}

void DwComboBox::setRightToLeft(bool rightToLeft)
{
    m_rightToLeft = rightToLeft;
    const QString background = Bundle().pathForResource(QStringLiteral("combo_bg"), QStringLiteral("png"));
    // Right to left the choice stands at the right, clear of the arrow the background draws there.
    const QString alignment = rightToLeft ? QStringLiteral("text-align: right; padding-right: %1px;")
                                                .arg(qRound(ArrowRoom * std::max(1.0, m_fontScale)))
                                          : QString();
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { color: black; border-image: url(\"%1\") 0 0 0 0 stretch stretch; %2 }")
            .arg(background, alignment));
    if (m_table)
        m_table->reloadData();
}

void DwComboBox::setLabelText(const QString& text)
{
    m_labelText = text;
    showOnButton(text);
}

void DwComboBox::setArrayData(const QStringList& data)
{
    m_arrayData = data;
    m_dropDownHeight = data.size() * ChoiceRowHeight * m_fontScale;
    placeList();
    m_table->reloadData();
}

void DwComboBox::showOnButton(const QString& text)
{
    // The choices can be stored texts: shown as they are, an "&" never read as a shortcut mark.
    QString shown = text;
    m_button->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

bool DwComboBox::isOpen() const
{
    return m_viewControl && m_viewControl->isVisible();
}

void DwComboBox::placeList()
{
    // A combo box made before its screen joins a window is placed by its own frame for now, and
    // again when the list opens.
    Window* window = Window::of(this);
    const bool inWindow = window != nullptr;
    if (!window)
        window = Window::keyWindow();
    const int windowHeight = window ? window->height() : Window::Height;
    // Just below the button, in the overlay's coordinates, which are the window's.
    const QPoint below = inWindow ? mapTo(window, QPoint(0, height())) : geometry().bottomLeft();
    const QPoint above = inWindow ? mapTo(window, QPoint(0, 0)) : geometry().topLeft();
    const int wanted = qRound(m_dropDownHeight);
    int top = below.y();
    int listHeight = qMin(wanted, qMax(0, windowHeight - WindowMargin - top));
    const int oneRow = qRound(ChoiceRowHeight * m_fontScale);
    if (listHeight < qMin(wanted, oneRow)) {
        // No room for a row below the button: open above it instead.
        listHeight = qMin(wanted, qMax(0, above.y() - WindowMargin));
        top = above.y() - listHeight;
    }
    m_table->setGeometry(below.x(), top, width(), listHeight);
}

void DwComboBox::buttonPressed()
{
    showList();
}

void DwComboBox::controlPressed()
{
    hideList();
}

void DwComboBox::showList()
{
    Window* window = Window::keyWindow();
    if (!window)
        window = Window::of(this);
    if (!window || !m_viewControl)
        return;
    m_viewControl->setParent(window);
    m_viewControl->setGeometry(0, 0, window->width(), window->height());
    placeList();
    m_table->reloadData();
    m_viewControl->show();
    m_viewControl->raise();
    fade(m_viewControl, 0.0, 1.0, showFadeMs, nullptr);
}

void DwComboBox::hideList()
{
    if (!isOpen())
        return;
    QPointer<QWidget> overlay = m_viewControl;
    fade(m_viewControl, 1.0, 0.0, hideFadeMs, [overlay]() {
        if (overlay) {
            overlay->hide();
            overlay->setParent(nullptr);
        }
    });
}

bool DwComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::Resize) {
        // Rounded corners that clip the rows, and the border over them.
        const QRect bounds = m_table->rect();
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(bounds), CornerRadius, CornerRadius);
        m_table->setMask(bounds.isEmpty() ? QRegion() : QRegion(rounded.toFillPolygon().toPolygon()));
        m_listBorder->setGeometry(bounds);
        m_listBorder->raise();
    }
    // A tap on the dimmed area outside the list closes it without a choice.
    if (watched == m_viewControl && event->type() == QEvent::MouseButtonRelease) {
        controlPressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int DwComboBox::numberOfRows(TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return static_cast<int>(m_arrayData.size());
}

TableViewCell* DwComboBox::cellForRow(TableView* table, const IndexPath& indexPath)
{
    TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("Cell"));
    if (!cell)
        cell = new TableViewCell(TableViewCell::Style::Default, QStringLiteral("Cell"));
    cell->setMirrored(m_rightToLeft);
    cell->textLabel()->setFont(FontHelper::font(QStringLiteral("Helvetica"), 17 * m_fontScale));
    cell->textLabel()->setText(m_arrayData.value(indexPath.row));
    return cell;
}

double DwComboBox::heightForRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    Q_UNUSED(indexPath);
    return ChoiceRowHeight * m_fontScale;
}

void DwComboBox::didSelectRow(TableView* table, const IndexPath& indexPath)
{
    Q_UNUSED(table);
    const int row = indexPath.row;
    if (row < 0 || row >= m_arrayData.size())
        return;
    m_selectedIndex = row;
    hideList();
    showOnButton(m_arrayData.at(row));
    if (m_delegate)
        m_delegate->didChangeComboBoxValue(this, row);
}

void DwComboBox::setSelectedIndex(qint32 index)
{
    if (index < 0 || index >= m_arrayData.size())
        return;
    m_selectedIndex = index;
    showOnButton(m_arrayData.at(index));
    if (m_delegate)
        m_delegate->didChangeComboBoxValue(this, index);
}
