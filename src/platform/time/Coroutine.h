#pragma once
// The coroutine types under one name: the web build's standard library has them only as experimental.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coroutine
#else
#include <experimental/coroutine>
namespace platform::coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coroutine
#endif
