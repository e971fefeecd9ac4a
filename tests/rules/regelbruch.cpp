// Calls a rule with an argument it refuses; the check must end the program.
#include "berechne.h"

#include <cstring>

int main(int argc, char** argv)
{
    const std::int32_t w[] = {1, 2, 3, 4, 5};
    const char* fall = argc > 1 ? argv[1] : "";
    if (std::strcmp(fall, "pasch") == 0)
        return BerechnePasch(w, 5);
    if (std::strcmp(fall, "zahl") == 0)
        return SummeDerZahl(w, 7);
    if (std::strcmp(fall, "enthaelt") == 0)
        return EnthaeltZahl(w, 0);
    if (std::strcmp(fall, "null") == 0)
        return SummeAlle(nullptr);
    return 0;
}
