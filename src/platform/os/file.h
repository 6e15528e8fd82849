#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/os/bytes.h"
#include "platform/os/descriptor.h"
#include "platform/os/path.h"

namespace wendomarix {

enum class OpenMode {
  kRead,          ///< The file must exist.
  kReadWrite,     ///< The file must exist.
  kOpenOrCreate,  ///< Reads and writes; what the file holds stays.
  kCreate,        ///< Reads and writes; what the file holds is dropped.
  kCreateNew,     ///< Reads and writes; the file must not exist.
};

/// An open regular file. Child processes do not inherit it.
class File {
 public:
  static std::optional<File> Open(const Path& path, OpenMode mode);

  /// Reads up to `count` bytes: fewer at the end of the file or on an error.
  Bytes Read(std::int64_t count);
  Bytes ReadToEnd() { return Read(Size() - Position()); }
  /// False unless all of the bytes were written.
  bool Write(ByteView bytes);

  bool Seek(std::int64_t offset);
  std::int64_t Position() const;
  std::int64_t Size() const;
  /// Leaves the position alone.
  bool Truncate(std::int64_t size);
  /// Waits until the content is on the disk.
  bool Sync();

  /// Takes the file's exclusive lock until it is closed. False while another open `File`, in any process, holds it.
  bool TryLock();

 private:
  friend class MappedFile;
  explicit File(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  Descriptor descriptor_;
};

/// A whole file, mapped read-only. Copies share the mapping.
///
/// The file may be cut short or written over while it is mapped: a card is pulled, or another file is copied over it.
/// A page that the file no longer has then reads as zeros instead of ending the program. The bytes of the pages that
/// are left may change; readers never trust them anyway.
class MappedFile {
 public:
  /// An empty file gives an empty view.
  static std::optional<MappedFile> Open(const Path& path);

  MappedFile() = default;
  ByteView View() const { return {data_.get(), data_ ? size_ : 0}; }

 private:
  std::shared_ptr<const std::uint8_t> data_;
  std::size_t size_ = 0;
};

std::optional<Bytes> ReadWholeFile(const Path& path);

/// Creates the file or writes over it, in place.
bool WriteWholeFile(const Path& path, ByteView content);

/// Creates or replaces the file through a temporary one: whatever happens, it holds the old content or the new.
bool ReplaceFile(const Path& path, ByteView content);

}  // namespace wendomarix
