// The desktop links the stb functions from Debian's libstb; the page compiles them from the
// same package's headers.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>
// stb_vorbis's header is its code too unless told otherwise.
#include <stb_vorbis.h>
