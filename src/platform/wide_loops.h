// Short loops over plain arrays that run many times a match (the random blocks, the condition
// rows) get further builds for processors with 256-bit and 512-bit vectors, picked when the
// game starts. Every build does the same operations in the same order on every element and may
// not fuse a multiply with an add, so the numbers are the same to the last bit.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TARVOLIN_WIDE_LOOP \
  __attribute__((target_clones("arch=x86-64-v4", "avx2", "default"), optimize("fp-contract=off")))
// GCC makes vector code of a choice between two worked-out numbers only when told that working
// both out cannot trap; with plain conditions and steps it never does.
#define TARVOLIN_WIDE_CHOICE_LOOP                                    \
  __attribute__((target_clones("arch=x86-64-v4", "avx2", "default"), \
                 optimize("fp-contract=off", "no-trapping-math")))
#elif defined(__GNUC__) && !defined(__clang__)
#define TARVOLIN_WIDE_LOOP
#define TARVOLIN_WIDE_CHOICE_LOOP __attribute__((optimize("no-trapping-math")))
#else
#define TARVOLIN_WIDE_LOOP
#define TARVOLIN_WIDE_CHOICE_LOOP
#endif
