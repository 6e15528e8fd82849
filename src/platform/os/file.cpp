#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace wendomarix {
namespace {

constexpr mode_t kNewFilePermissions = 0666;

int FlagsOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::kRead:
      return O_RDONLY;
    case OpenMode::kReadWrite:
      return O_RDWR;
    case OpenMode::kOpenOrCreate:
      return O_RDWR | O_CREAT;
    case OpenMode::kCreate:
      return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::kCreateNew:
      return O_RDWR | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

/// A mapping that a fault of a lost page may hit. The fault handler only reads `begin` and `size`; a range is filled in
/// before its `begin` is set, and emptied after its `begin` is cleared.
struct MappedRange {
  std::atomic<std::uintptr_t> begin = 0;
  std::atomic<std::size_t> size = 0;
};

/// More mappings than this at once go without the protection.
constexpr int kMostMappedRanges = 256;
std::array<MappedRange, kMostMappedRanges> mapped_ranges;
std::uintptr_t page_size = 0;
struct sigaction previous_bus_action {};

/// A read from a page past the end of a file that was cut short after it was mapped. That page is replaced by one of
/// zeros, and the read runs again. Any other bus error goes on to the action that was there before.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (MappedRange& range : mapped_ranges) {
    const std::uintptr_t begin = range.begin.load();
    if (begin == 0 || address < begin || address - begin >= range.size.load()) continue;
    void* page = reinterpret_cast<void*>(address & ~(page_size - 1));
    if (mmap(page, page_size, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_ANONYMOUS, -1, 0) == MAP_FAILED) break;
    return;
  }
  if (previous_bus_action.sa_flags & SA_SIGINFO) return previous_bus_action.sa_sigaction(signal, info, context);
  sigaction(SIGBUS, &previous_bus_action, nullptr);
  raise(signal);
}

void HandleBusErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    page_size = sysconf(_SC_PAGESIZE);
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previous_bus_action);
  });
}

/// Only the fault handler reads the table without it.
std::mutex mapped_ranges_mutex;

/// The index of the range now taken, or -1 when all are.
int AddMappedRange(const void* data, std::size_t size) {
  const std::scoped_lock lock(mapped_ranges_mutex);
  for (int index = 0; index < kMostMappedRanges; ++index) {
    MappedRange& range = mapped_ranges[index];
    if (range.begin != 0) continue;
    range.size = size;
    range.begin = reinterpret_cast<std::uintptr_t>(data);
    return index;
  }
  return -1;
}

void RemoveMappedRange(int index) {
  if (index < 0) return;
  const std::scoped_lock lock(mapped_ranges_mutex);
  mapped_ranges[index].begin = 0;
  mapped_ranges[index].size = 0;
}

}  // namespace

std::optional<File> File::Open(const Path& path, OpenMode mode) {
  // Without O_NONBLOCK, opening a named pipe would wait for ever; on a regular file it changes nothing.
  Descriptor descriptor(open(ResolvePath(path).c_str(), FlagsOf(mode) | O_CLOEXEC | O_NONBLOCK, kNewFilePermissions));
  struct stat status {};
  if (!descriptor.IsOpen() || fstat(descriptor.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return File(std::move(descriptor));
}

Bytes File::Read(std::int64_t count) {
  Bytes bytes(std::max<std::int64_t>(0, std::min(count, Size() - Position())));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = TEMP_FAILURE_RETRY(read(descriptor_.Number(), bytes.data() + done, bytes.size() - done));
    if (got <= 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

bool File::Write(ByteView bytes) {
  while (!bytes.IsEmpty()) {
    const ssize_t put = TEMP_FAILURE_RETRY(write(descriptor_.Number(), bytes.Span().data(), bytes.Size()));
    if (put <= 0) return false;
    bytes = bytes.From(put);
  }
  return true;
}

bool File::Seek(std::int64_t offset) { return lseek(descriptor_.Number(), offset, SEEK_SET) >= 0; }

std::int64_t File::Position() const { return lseek(descriptor_.Number(), 0, SEEK_CUR); }

std::int64_t File::Size() const {
  struct stat status {};
  return fstat(descriptor_.Number(), &status) == 0 ? status.st_size : 0;
}

bool File::Truncate(std::int64_t size) { return ftruncate(descriptor_.Number(), size) == 0; }

bool File::Sync() { return fdatasync(descriptor_.Number()) == 0; }

bool File::TryLock() { return flock(descriptor_.Number(), LOCK_EX | LOCK_NB) == 0; }

std::optional<MappedFile> MappedFile::Open(const Path& path) {
  const std::optional<File> file = File::Open(path, OpenMode::kRead);
  if (!file) return std::nullopt;
  MappedFile mapped;
  mapped.size_ = file->Size();
  if (mapped.size_ == 0) return mapped;
  HandleBusErrors();
  void* address = mmap(nullptr, mapped.size_, PROT_READ, MAP_PRIVATE, file->descriptor_.Number(), 0);
  if (address == MAP_FAILED) return std::nullopt;
  const int range = AddMappedRange(address, mapped.size_);
  mapped.data_.reset(static_cast<std::uint8_t*>(address), [size = mapped.size_, range](std::uint8_t* data) {
    RemoveMappedRange(range);
    munmap(data, size);
  });
  return mapped;
}

std::optional<Bytes> ReadWholeFile(const Path& path) {
  std::optional<File> file = File::Open(path, OpenMode::kRead);
  if (!file) return std::nullopt;
  Bytes content = file->ReadToEnd();
  if (std::ssize(content) != file->Size()) return std::nullopt;
  return content;
}

bool WriteWholeFile(const Path& path, ByteView content) {
  std::optional<File> file = File::Open(path, OpenMode::kCreate);
  return file && file->Write(content);
}

bool ReplaceFile(const Path& path, ByteView content) {
  std::error_code error;
  // Following links first keeps a linked file linked.
  const Path target = weakly_canonical(ResolvePath(path), error);
  if (error || !target.has_filename()) return false;
  const Path temporary = Path(target) += ".tmp";
  std::optional<File> file = File::Open(temporary, OpenMode::kCreate);
  if (!file) return false;
  if (const auto old = status(target, error); is_regular_file(old)) permissions(temporary, old.permissions(), error);
  if (file->Write(content) && file->Sync() && rename(temporary.c_str(), target.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace wendomarix
