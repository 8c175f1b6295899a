#pragma once
// Memory in another process, for messages whose structure the system does
// not copy across processes (the common controls' own messages).

#include <windows.h>

#include <cstddef>

#include "WindowQueries.h"

namespace e2e {

class RemoteBuffer {
public:
    // Throws std::runtime_error if the process cannot be opened or the
    // memory not allocated.
    RemoteBuffer(DWORD processId, size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    // The buffer's address in the other process, to pass in a message.
    LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }

    void Write(const void* data, size_t size) const;
    void Read(void* data, size_t size) const;

    template <typename T>
    void Write(const T& value) const {
        Write(&value, sizeof value);
    }
    template <typename T>
    void Read(T& value) const {
        Read(&value, sizeof value);
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    size_t size_ = 0;
};

template <typename T>
struct RemoteAnswer {
    LRESULT result;
    T value;
};

// Sends a message whose lParam points to a T: a copy of `value`, placed in
// the window's process, which comes back as the window left it.
template <typename T>
RemoteAnswer<T> QueryThroughBuffer(DWORD processId, HWND window, UINT message, WPARAM wParam, T value) {
    const RemoteBuffer buffer(processId, sizeof value);
    buffer.Write(value);
    const LRESULT result = tools::Query(window, message, wParam, buffer.Address());
    buffer.Read(value);
    return {result, value};
}

}  // namespace e2e
