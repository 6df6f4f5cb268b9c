/* The processor time of programs run on an 80x25 pseudo-terminal, side by
 * side, with no interpreter between them and the terminal: each run is a
 * child on a fresh pty (forkpty); its output is read and dropped as a
 * terminal would show it; its keys are written once the text it waits for
 * has been shown; its user + system time comes from the kernel's
 * accounting of the ended child (wait4), in microseconds.
 *
 *   pty_start ROUNDS WAIT KEYS COMMAND... [-- WAIT KEYS COMMAND...]...
 *
 * WAIT is the text after which KEYS are written ("" to write them at
 * once); KEYS may hold \r for Enter. The commands take turns ROUNDS
 * times, so that all meet the same load; for each the median and best
 * milliseconds are printed, and for each after the first its median over
 * the first's median. A run that shows nothing for 10 s, or ends with a
 * status other than 0, ends the measurement with status 1.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum { maxRuns = 8, maxRounds = 1000 };

struct Run {
  const char* wait;
  char keys[256];
  char** command;
  double times[maxRounds];
};

static void unescape(const char* from, char* to, size_t room) {
  size_t n = 0;
  for (; *from != '\0' && n + 1 < room; ++from) {
    if (from[0] == '\\' && from[1] == 'r') {
      to[n++] = '\r';
      ++from;
    } else {
      to[n++] = *from;
    }
  }
  to[n] = '\0';
}

/* Runs one command; returns its cpu milliseconds, or a negative number. */
static double runOnce(const struct Run* run) {
  struct winsize size = {25, 80, 0, 0};
  int master = -1;
  pid_t pid = forkpty(&master, NULL, NULL, &size);
  if (pid < 0) return -1;
  if (pid == 0) {
    execvp(run->command[0], run->command);
    _exit(127);
  }
  /* The last bytes read, to find the awaited text across reads. */
  char seen[8192];
  size_t seenLength = 0;
  int keysSent = run->wait[0] == '\0' ? 0 : -1;
  size_t waitLength = strlen(run->wait);
  for (;;) {
    if (keysSent == 0) {
      if (write(master, run->keys, strlen(run->keys)) < 0) break;
      keysSent = 1;
    }
    struct pollfd ready = {master, POLLIN, 0};
    int got = poll(&ready, 1, 10000);
    if (got == 0) {
      kill(pid, SIGKILL);
      fprintf(stderr, "%s: no output for 10 s\n", run->command[0]);
      waitpid(pid, NULL, 0);
      return -1;
    }
    char buffer[65536];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break; /* EIO: the terminal's last reader has gone */
    if (keysSent < 0) {
      for (ssize_t i = 0; i < n; ++i) {
        if (seenLength == sizeof seen) {
          memmove(seen, seen + sizeof seen / 2, sizeof seen / 2);
          seenLength = sizeof seen / 2;
        }
        seen[seenLength++] = buffer[i];
      }
      if (memmem(seen, seenLength, run->wait, waitLength) != NULL) keysSent = 0;
    }
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) < 0) return -1;
  close(master);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s: ended with status %d\n", run->command[0], status);
    return -1;
  }
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

static int compare(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double* times, int count) {
  qsort(times, (size_t)count, sizeof *times, compare);
  return count % 2 ? times[count / 2] : (times[count / 2 - 1] + times[count / 2]) / 2;
}

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: %s ROUNDS WAIT KEYS COMMAND... [-- WAIT KEYS COMMAND...]...\n", argv[0]);
    return 2;
  }
  int rounds = atoi(argv[1]);
  if (rounds < 1 || rounds > maxRounds) rounds = 1;
  static struct Run runs[maxRuns];
  int count = 0;
  for (int i = 2; i < argc && count < maxRuns;) {
    if (i + 2 >= argc) break;
    struct Run* run = &runs[count++];
    run->wait = argv[i];
    unescape(argv[i + 1], run->keys, sizeof run->keys);
    run->command = &argv[i + 2];
    int end = i + 2;
    while (end < argc && strcmp(argv[end], "--") != 0) ++end;
    argv[end < argc ? end : argc] = NULL;
    i = end + 1;
  }
  for (int round = 0; round < rounds; ++round)
    for (int r = 0; r < count; ++r)
      if ((runs[r].times[round] = runOnce(&runs[r])) < 0) return 1;
  double first = 0;
  for (int r = 0; r < count; ++r) {
    double mid = median(runs[r].times, rounds);
    if (r == 0) first = mid;
    printf("%-44s median %7.3f ms  best %7.3f ms", runs[r].command[0], mid, runs[r].times[0]);
    if (r > 0 && first > 0) printf("  %5.2f times the first", mid / first);
    printf("\n");
  }
  return 0;
}
