#pragma once

#define TIDE_JOIN_EXPANDED(a, b) a##b
#define TIDE_JOIN(a, b) TIDE_JOIN_EXPANDED(a, b)

/// Runs a registration before `main`, so that a class announces itself in one line and no central list names it.
#define TIDE_REGISTER(...) [[maybe_unused]] static const bool TIDE_JOIN(kRegistered, __COUNTER__) = (__VA_ARGS__)
