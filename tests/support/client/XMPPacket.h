// A metadata packet with a property of each kind: attributes, elements, and the items of the three
// kinds of array.
#pragma once

#include <string_view>

namespace test {

inline constexpr std::string_view kPacket = R"(<?xpacket begin="" id="1"?>
<x:meta xmlns:x="urn:wrapper"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:xmp="urn:somebody:else" xmp:Rating="4">
    <xmp:Label>Grün &amp; gut</xmp:Label>
  </rdf:Description>
  <rdf:Description xmlns:e="urn:tessary:xmp:exif:1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/">
    <e:PixelXDimension>640</e:PixelXDimension>
    <dc:title><rdf:Alt>
      <rdf:li xml:lang="de">Hafen</rdf:li><rdf:li xml:lang="x-default">Harbour</rdf:li>
    </rdf:Alt></dc:title>
    <dc:creator><rdf:Seq><rdf:li>Ann</rdf:li></rdf:Seq></dc:creator>
    <dc:subject><rdf:Bag><rdf:li>sea</rdf:li><rdf:li>boat</rdf:li></rdf:Bag></dc:subject>
  </rdf:Description>
</rdf:RDF></x:meta>
<?xpacket end="w"?>)";

}  // namespace test
