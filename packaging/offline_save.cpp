// Prepares the data folder of a run that must reach no server: offline_save FOLDER
#include <cstdio>
#include <exception>

#include "app/offline_save.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: offline_save FOLDER\n");
        return 2;
    }
    try {
        if (app::skip_connection_check(argv[1])) return 0;
        std::fprintf(stderr, "offline_save: cannot save in %s\n", argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "offline_save: %s: %s\n", argv[1], e.what());
    }
    return 1;
}
