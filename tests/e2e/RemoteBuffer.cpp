/*
 * Allocates memory in another process and copies bytes into and out of it. The constructor opens
 * the process and commits the block, Write and Read start at the block's first byte and throw on
 * failure, and the destructor frees the block before it closes the handle that freeing needs.
 */
#include "RemoteBuffer.h"

#include <stdexcept>
#include <string>

namespace e2e {
namespace {

std::runtime_error Failure(const char* what) {
    return std::runtime_error(std::string(what) + " failed: error " + std::to_string(GetLastError()));
}

}  // namespace

RemoteBuffer::RemoteBuffer(DWORD processId, size_t size) : size_(size) {
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ == nullptr) throw Failure("OpenProcess");
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (address_ == nullptr) {
        // Built before CloseHandle, which may change the last error that Failure reads. The handle
        // is closed by hand because no destructor runs for an object whose constructor throws.
        const auto failure = Failure("VirtualAllocEx");
        CloseHandle(process_);
        throw failure;
    }
}

RemoteBuffer::~RemoteBuffer() {
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
}

void RemoteBuffer::Write(const void* data, size_t size) const {
    if (size > size_) throw std::length_error("RemoteBuffer::Write beyond the buffer");
    if (!WriteProcessMemory(process_, address_, data, size, nullptr)) throw Failure("WriteProcessMemory");
}

void RemoteBuffer::Read(void* data, size_t size) const {
    if (size > size_) throw std::length_error("RemoteBuffer::Read beyond the buffer");
    if (!ReadProcessMemory(process_, address_, data, size, nullptr)) throw Failure("ReadProcessMemory");
}

}  // namespace e2e
