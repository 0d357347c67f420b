import QtQuick
import Zelvaro

// The brand mark, exactly size by size. Dark is for dark or gradient
// backgrounds; every other variant draws the primary picture.
Image {
    id: root

    enum LogoVariant { Brand, Dark }

    property real size: 48
    property int variant: ZelvaroMark.Brand

    width: size
    height: size
    sourceSize.width: Math.ceil(size)
    sourceSize.height: Math.ceil(size)
    fillMode: Image.PreserveAspectFit
    smooth: true
    source: BrandAssets.markSource(variant)
}
