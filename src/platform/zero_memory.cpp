#include "platform/zero_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace vovida::platform {

namespace zero_memory_detail {

// Blocks from this size on are mapped from the operating system directly: mapped pages are zero and
// cost nothing until they are touched, and they go back to the system when freed. (The C library
// would serve a freed size from its heap next time, where it must clear the memory itself.)
constexpr std::size_t kMappedFrom = 64 * 1024;
constexpr std::size_t kAlign = 64;

std::size_t PageSize() {
  static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

// The next block's offset inside its first page: 64 different places, one cache line apart.
std::size_t NextOffset() {
  static std::uint32_t next = 0;
  return (next++ % 64) * kAlign;
}

bool Mapped(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  // The address checker sees only the C library's blocks: the test build keeps to them.
  (void)size;
  return false;
#else
  return size >= kMappedFrom;
#endif
}

}  // namespace zero_memory_detail

void* AllocateZeroed(std::size_t size) {
  using namespace zero_memory_detail;
  if (size == 0) size = 1;
  if (!Mapped(size)) {
    // calloc does not clear memory that comes fresh from the system (nor does the address
    // checker's), where an aligned allocation would have to be cleared by hand. The block starts
    // on a cache line inside the allocation, whose start is kept just before it.
    char* raw = static_cast<char*>(std::calloc(1, size + kAlign + sizeof(void*)));
    if (!raw) return nullptr;
    const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*) + kAlign - 1) / kAlign * kAlign;
    std::memcpy(reinterpret_cast<void*>(at - sizeof(void*)), &raw, sizeof raw);
    return reinterpret_cast<void*>(at);
  }
  const std::size_t page = PageSize(), offset = NextOffset() % page;
  const std::size_t length = (size + offset + page - 1) / page * page;
  void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  return static_cast<char*>(base) + offset;
}

void FreeZeroed(void* p, std::size_t size) {
  using namespace zero_memory_detail;
  if (!p) return;
  if (size == 0) size = 1;
  if (!Mapped(size)) {
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<char*>(p) - sizeof(void*), sizeof raw);
    std::free(raw);
    return;
  }
  const std::size_t page = PageSize();
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t base = address / page * page;
  const std::size_t length = (size + (address - base) + page - 1) / page * page;
  ::munmap(reinterpret_cast<void*>(base), length);
}

}  // namespace vovida::platform
