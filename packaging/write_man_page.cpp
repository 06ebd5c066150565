// Writes the manual page, made from the same option list as --help: write_man_page FILE
#include <cstdio>
#include <fstream>

#include "app/options.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_man_page FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << app::manual_page();
    if (!out.flush()) {
        std::fprintf(stderr, "write_man_page: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
