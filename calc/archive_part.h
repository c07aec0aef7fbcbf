// One part of a workbook's zip archive, expanded whole into memory of the size the
// archive's directory declares (which the size checks have already bounded). Deflated
// parts are expanded with libdeflate from the compressed bytes libzip hands over, at
// about twice zlib's speed; the part's CRC is checked as libzip would.
#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace calc {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The archive that `bytes` hold (they must outlive it), its directory checked for
// consistency; null with the refusal in `problem` when it is damaged.
Archive OpenArchive(std::string_view bytes, std::string& problem);

// The refusal of a damaged archive: in the words every front uses where the damage is
// one that each front's library tells, else in libzip's.
std::string DamageText(zip_error_t* error);

// A buffer of bytes left as they are until written: a large part is written once, by
// the expansion, and never cleared first. A large one is asked for in huge pages, which
// halves the time of expanding a sheet of tens of megabytes into fresh memory.
struct PartBytes {
  struct Freer {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<char, Freer> data;
  std::size_t size = 0;

  // False when there is no memory for `count` bytes.
  bool Make(std::size_t count);
  std::string_view View() const { return {data.get(), size}; }
};

struct ArchivePart {
  PartBytes text;
  // Why the part could not be expanded, in words that end a message ("the workbook's
  // archive is damaged: ..."); empty when `text` holds it.
  std::string problem;
};

// The part named `name`; `found` false (and nothing else set) when the archive has none.
// A deflated part is expanded into `room` when it is given and as large as the part
// declares (`text` is then left empty); `room` stays where it is.
ArchivePart ReadArchivePart(zip_t* archive, std::string_view name, bool& found,
                            PartBytes* room = nullptr);

// The size the archive declares for the part named `name`; 0 when it has none.
std::size_t DeclaredSize(zip_t* archive, std::string_view name);

// Has the system give the second half of the `size` bytes at `bytes` their memory now,
// as another thread expands a part into the first half: the time the system takes to
// clear fresh memory is taken off the thread that expands and parses the part. The
// bytes are not changed.
void MakeReadyBehind(char* bytes, std::size_t size);

}  // namespace calc
