// Writes a resource fork that holds one picture resource.
// Usage: make_resource_fork <picture.jpg> <id> <output.rsrc>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/ResourceFork.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.jpg> <id> <output.rsrc>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened and one without content both end up here, since either leaves
    // the vector empty.
    if (picture.empty()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    // The id is held in 16 signed bits. An argument that is not a number gives 0.
    const auto id = static_cast<std::int16_t>(std::atoi(argv[2]));
    const auto fork = framework::WriteResourceFile({{framework::ResourceFork::fourCC("JPEG"), id, picture}});
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(fork.data()), std::streamsize(fork.size()));
    // A failed open leaves the stream in a failed state, so this check covers opening as well as
    // writing.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
