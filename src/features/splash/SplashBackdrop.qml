import QtQuick
import QtQuick.Shapes
import Zelvaro

// TEMPORARY: the brand gradient until the shared GradientSurface lands.
Shape {
    id: root

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height
            GradientStop { position: 0.0; color: AppTheme.brightBlue }
            GradientStop { position: 0.55; color: AppTheme.primaryBlue }
            GradientStop { position: 1.0; color: AppTheme.teal }
        }
        startX: 0
        startY: 0
        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height }
        PathLine { x: 0; y: root.height }
        PathLine { x: 0; y: 0 }
    }
}
