// The table may name the editions.
inline constexpr const char* names[] = {"sorbel", "tarvin"};
