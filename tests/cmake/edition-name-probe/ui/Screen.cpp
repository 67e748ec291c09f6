// A comment may say "welkarin".
bool isTarvin(const QString& edition) { return edition == QLatin1String("tarvin"); }
    /* or "kestrin" in a block comment */
bool isKestrin(const QString& edition) { return edition == u"kestrin"; }
