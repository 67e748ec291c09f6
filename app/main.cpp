#include <cstdio>

#include "HalvoraBuildConfig.h"

int main()
{
    // The screens arrive with the screen layer; until then the client only reports its build.
    std::printf("Halvora %s (%s, %s): the screens are not built yet.\n", HalvoraBuildConfig::version,
                HalvoraBuildConfig::edition, HalvoraBuildConfig::buildType);
    return 0;
}
