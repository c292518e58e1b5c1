// The yardstick of reading alone: reads every file named on standard input, one name a line, with
// N threads of one process (open, fstat, one read of the whole file, close), each thread taking
// the next 8 names at a time. What the kernel gives a process that only reads the forms, with no
// process started per batch of files as for cat. Prints the bytes read.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<std::string> files;
    for (std::string line; std::getline(std::cin, line);)
        files.push_back(line);
    constexpr size_t kNamesPerTake = 8;
    std::atomic<size_t> next{0};
    std::atomic<long long> total{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < threads; ++t)
        readers.emplace_back([&] {
            std::vector<char> buffer(size_t(1) << 20);
            long long bytes = 0;
            for (size_t first = next.fetch_add(kNamesPerTake); first < files.size();
                 first = next.fetch_add(kNamesPerTake)) {
                for (size_t i = first; i < std::min(files.size(), first + kNamesPerTake); ++i) {
                    const int fd = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
                    if (fd < 0)
                        continue;
                    struct stat st {};
                    if (::fstat(fd, &st) == 0 && size_t(st.st_size) + 1 > buffer.size())
                        buffer.resize(size_t(st.st_size) + 1);
                    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
                    if (n > 0)
                        bytes += n;
                    ::close(fd);
                }
            }
            total += bytes;
        });
    for (std::thread& reader : readers)
        reader.join();
    std::printf("%lld\n", total.load());
    return 0;
}
