// Frees another client's resources as a careless or hostile program would: every id of the kinds
// named (gc, cursor, pixmap, in that order) in the range of the client that made WINDOW_ID, on the
// display named by DISPLAY. An id that is not of the kind only earns this client an error, which
// it counts and ignores. Prints how many of each kind were freed.
//   free_resources WINDOW_ID KIND...
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// A program allocates its ids one after another from the start of its range; it never comes near
// this many.
constexpr std::uint32_t kIdsTried = 1u << 16;

struct Kind {
  const char* name;
  xcb_void_cookie_t (*free)(xcb_connection_t*, std::uint32_t);
  std::uint8_t error;  // the error for an id that is not of this kind
};
const Kind kKinds[] = {
    {"gc", xcb_free_gc, XCB_G_CONTEXT},
    {"cursor", xcb_free_cursor, XCB_CURSOR},
    {"pixmap", xcb_free_pixmap, XCB_PIXMAP},
};

// Frees every id of the range as kind; the number of them that were of that kind.
std::uint32_t FreeAll(xcb_connection_t* connection, std::uint32_t base, std::uint32_t step,
                      const Kind& kind) {
  for (std::uint32_t i = 0; i < kIdsTried; ++i) kind.free(connection, base + i * step);
  // A round trip: every error of the frees has arrived after its answer.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::uint32_t refused = 0;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
    if (event->response_type == 0 &&
        reinterpret_cast<xcb_generic_error_t*>(event)->error_code == kind.error) {
      ++refused;
    }
    std::free(event);
  }
  return kIdsTried - refused;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: free_resources WINDOW_ID gc|cursor|pixmap...\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "free_resources: no display\n");
    return 1;
  }
  const std::uint32_t mask = xcb_get_setup(connection)->resource_id_mask;
  const std::uint32_t base = std::strtoul(argv[1], nullptr, 0) & ~mask;
  const std::uint32_t step = mask & (~mask + 1);  // the lowest bit of the mask
  for (const Kind& kind : kKinds) {
    for (int a = 2; a < argc; ++a) {
      if (std::strcmp(argv[a], kind.name) != 0) continue;
      std::printf("%s %u\n", kind.name, FreeAll(connection, base, step, kind));
    }
  }
  xcb_disconnect(connection);
  return 0;
}
