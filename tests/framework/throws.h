#pragma once

#include <exception>

#include <gmock/gmock.h>

/// Expects the statement to throw an exception whose text contains `text`.
#define EXPECT_THROW_TEXT(statement, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))
