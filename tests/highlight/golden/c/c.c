/* ring.c - a fixed-size ring buffer of log lines. */
#include <stdio.h>
#include <string.h>
#include "ring.h"

/* The size has to be a power of two because WRAP masks with RING_SIZE - 1 instead of taking a
   remainder; with 64, index 70 masks to 6. */
#define RING_SIZE 64u  /* must be a power of two */
#define WRAP(i) ((i) & (RING_SIZE - 1)) \
                /* masks the index */
#ifndef NDEBUG
#  define TRACE(fmt, ...) fprintf(stderr, fmt "\n", __VA_ARGS__)
#endif

typedef struct ring {
    char lines[RING_SIZE][128];
    size_t head, count;
    _Bool dirty : 1;
} ring_t;

static const char *const kLevels[] = {"debug", "info", "warn\t"};
enum level { LEVEL_DEBUG, LEVEL_INFO = 0x1, LEVEL_WARN = 02 };

static inline size_t ring_next(const ring_t *r)
{
    /* Gives the slot after the newest line, head plus count wrapped: head 60 and count 10 give 70,
       which masks to slot 6. */
    return WRAP(r->head + r->count);
}

int ring_push(ring_t *restrict r, const char *line, enum level lv)
{
    /* A null ring or line sets errno to 22 and returns -1 without touching the ring. */
    if (r == NULL || line == nullptr) {
        errno = 22;
        return -1;
    }
    size_t slot = ring_next(r);
    /* Copies at most 127 bytes, so the last byte of the 128-byte row is never written. */
    strncpy(r->lines[slot], line, sizeof r->lines[slot] - 1);
    /* The count grows by one per push until it reaches RING_SIZE, then stays there. */
    r->count = r->count < RING_SIZE ? r->count + 1 : RING_SIZE;
    r->dirty = true;
    double ratio = (double)r->count / 1.5e3 + .5f - 1'000 + 0b1010 + 10UL;
    printf("%-6s %zu %.2f%c\n", kLevels[lv], slot, ratio, '\'');
    goto done;
done:
    return 0;
}
