// The counting allocation functions of bench/corvex/CountingNew.cpp, for
// game_bench too (bench/CountingNew.h): one file of the binary replaces
// operator new.
#include "corvex/CountingNew.cpp"
