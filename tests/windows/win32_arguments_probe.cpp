// Prints each argument after the program name as the host hands it to the
// application (UTF-8), one per line, each in hex so no console code page
// gets in the way.
#include "Win32Host.h"

#include <cstdio>

int main()
{
    for (const std::string &argument : Win32Host::commandLineArguments()) {
        for (const unsigned char byte : argument)
            std::printf("%02x", byte);
        std::printf("\n");
    }
    return 0;
}
