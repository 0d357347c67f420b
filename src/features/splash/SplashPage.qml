pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// The first screen of every run: the brand on the brand gradient; after the
// delay it gives way to the home shell or the login screen.
Item {
    id: page

    component WordPart: Text {
        textFormat: Text.PlainText
        font.family: AppTheme.fontFamily
        font.pixelSize: 32
        font.weight: 800
        font.letterSpacing: -0.5
    }

    SplashPageState {
        id: pageState
        fromFirstFrame: true
        onLeave: route => Navigator.replace(route)
    }

    // The splash's time counts from when it is first on screen.
    Connections {
        target: page.Window.window
        function onFrameSwapped() { pageState.shown() }
    }

    GradientSurface {
        anchors.fill: parent
        kind: GradientSurface.Brand
    }

    Column {
        id: centre
        anchors.centerIn: parent
        spacing: 0
        opacity: 0
        scale: 0.85

        ZelvaroMark {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
            variant: ZelvaroMark.Dark
        }

        Item {
            width: 1
            height: 20
        }

        Row {
            id: wordMark
            objectName: "splashWordMark"
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.Heading
            Accessible.name: "Zelvaro"

            WordPart {
                text: "Zel"
                color: AppTheme.white
            }
            WordPart {
                text: "varo"
                color: AppTheme.mint
            }
        }

        Item {
            width: 1
            height: 6
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Xodimlar uchun yagona markaz")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: AppTheme.white
            opacity: 0.85
            font.family: AppTheme.fontFamily
            font.pixelSize: 14
            font.weight: 500
        }

        ParallelAnimation {
            running: true
            NumberAnimation {
                target: centre
                property: "opacity"
                from: 0
                to: 1
                duration: pageState.revealDuration
                easing.type: Easing.Linear
            }
            NumberAnimation {
                target: centre
                property: "scale"
                from: 0.85
                to: 1
                duration: pageState.revealDuration
                easing.type: Easing.OutBack
            }
        }
    }
}
