/*
 * Writes which screen was painted first, and from which folders, to standard error and then calls
 * the given quit function.
 */
#include "app/FirstPaintExit.h"

#include <cstdio>

#include "app/AfterFirstPaint.h"
#include "platform/module/ModuleLoader.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

bool FirstPaintExit::requested()
{
    // Presence alone counts: the variable set to 0, or to nothing, still asks for the exit.
    return qEnvironmentVariableIsSet("HALVORA_EXIT_AFTER_FIRST_PAINT");
}

void FirstPaintExit::watch(const QString& resourceRoot, std::function<void()> quit)
{
    AfterFirstPaint::watch([resourceRoot, quit = std::move(quit)](Window* window) {
        ViewController* top = window ? window->topViewController() : nullptr;
        // A navigation controller is just the frame, so the line names the screen on top of its
        // stack.
        if (auto* navigation = qobject_cast<NavigationController*>(top))
            top = navigation->topViewController();
        const QByteArray line = "first screen painted: " + (top ? top->className() : QStringLiteral("none")).toUtf8() +
                                " from " + resourceRoot.toUtf8() + "\nmodules from " + ModuleLoader::folder().toUtf8() +
                                '\n';
        std::fputs(line.constData(), stderr);
        quit();
    });
}
