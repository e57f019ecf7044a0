// Runs one program and prints what it cost, as "WALL_US CPU_US PEAK_RSS_KIB": wall time from
// start to exit and processor time (user and system) in microseconds, and peak resident
// memory in KiB. Processor time hardly depends on what else the machine is doing, so it
// still compares programs when other work blurs the wall times. Exits with the program's
// own status, so a failing run is never counted as a figure.
//   measure_run PROGRAM [ARGUMENT...]
// The program finds the moment it was started in MEASURE_RUN_ORIGIN_NS (nanoseconds on the
// monotonic clock), for times of its own; what it prints comes before measure_run's line.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: measure_run PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const long long start = MonotonicNs();
    setenv("MEASURE_RUN_ORIGIN_NS", std::to_string(start).c_str(), 1);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 2;
    }
    const long long wallNs = MonotonicNs() - start;
    if (!WIFEXITED(status)) {
        std::fprintf(stderr, "%s ended by signal %d\n", argv[1], WTERMSIG(status));
        return 2;
    }
    // ru_maxrss is the child's own peak, counted in KiB on Linux.
    const auto micros = [](const timeval& t) { return t.tv_sec * 1'000'000LL + t.tv_usec; };
    std::printf("%lld %lld %ld\n", wallNs / 1000, micros(usage.ru_utime) + micros(usage.ru_stime),
                usage.ru_maxrss);
    return WEXITSTATUS(status);
}
