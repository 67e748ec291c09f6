// Found first by the floors below the screens: every Qt Widgets header includes this one.
#error "Qt Widgets is not available on this floor: widgets belong to platform/ui and the screens"
