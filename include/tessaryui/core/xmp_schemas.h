// The namespaces of the schemas whose properties the framework reads.
#pragma once

inline constexpr char kXMPSchemaDublinCore[] = "http://purl.org/dc/elements/1.1/";
inline constexpr char kXMPSchemaBasic[] = "urn:tessary:xmp:basic:1.0/";
inline constexpr char kXMPSchemaEXIF[] = "urn:tessary:xmp:exif:1.0/";
inline constexpr char kXMPSchemaImageEditor[] = "urn:tessary:xmp:image-editor:1.0/";
