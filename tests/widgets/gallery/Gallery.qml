import QtQuick
import QtQuick.Layouts
import Zelvaro

// Every shared component on one page, for looking at in both themes.
Rectangle {
    id: page

    required property Pending waiting

    width: 1280
    height: 960
    color: AppTheme.background

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        // Brand and hero.
        ColumnLayout {
            Layout.preferredWidth: 380
            Layout.alignment: Qt.AlignTop
            spacing: 16

            RowLayout {
                spacing: 16
                ZelvaroMark { size: 72 }
                ZelvaroMark { size: 60 }
                ZelvaroMark { size: 32 }
                GradientSurface {
                    implicitWidth: 120
                    implicitHeight: 120
                    radius: 18
                    ZelvaroMark {
                        anchors.centerIn: parent
                        size: 96
                        variant: ZelvaroMark.Dark
                    }
                }
            }

            GradientSurface {
                Layout.fillWidth: true
                implicitHeight: 170
                radius: 24
                shadow: true

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 14
                    UserAvatar { size: 64; reversed: true }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        AppText { Layout.fillWidth: true; text: "Dilnoza Karimova"; role: AppTheme.TitleLarge; color: AppTheme.white }
                        AppText { Layout.fillWidth: true; text: "Bosh mutaxassis"; color: AppTheme.tint(AppTheme.white, 0.85) }
                        StatusPill { text: "Faol"; color: AppTheme.white; icon: "verified" }
                    }
                }
            }

            RowLayout {
                spacing: 12
                GradientSurface {
                    kind: GradientSurface.Soft
                    implicitWidth: 200
                    implicitHeight: 48
                    radius: 18
                    bottomRightRadius: 4
                    AppText {
                        anchors.centerIn: parent
                        text: "Salom, yordam kerak"
                        role: AppTheme.BodyLarge
                        color: AppTheme.white
                    }
                }
                GradientSurface {
                    implicitWidth: 52
                    implicitHeight: 52
                    radius: 14
                    AppIcon { anchors.centerIn: parent; name: "workspace_premium"; color: AppTheme.white }
                }
                UserAvatar { size: 48 }
            }

            AppCard {
                Layout.fillWidth: true
                padding: 16
                ColumnLayout {
                    spacing: 2
                    AppText { text: "Display 32"; role: AppTheme.DisplaySmall }
                    AppText { text: "Headline medium 26"; role: AppTheme.HeadlineMedium }
                    AppText { text: "Headline small 22"; role: AppTheme.HeadlineSmall }
                    AppText { text: "Title large 18"; role: AppTheme.TitleLarge }
                    AppText { text: "Title medium 16"; role: AppTheme.TitleMedium }
                    AppText { text: "Title small 14"; role: AppTheme.TitleSmall }
                    AppText { text: "Body large 15 — asosiy matn"; role: AppTheme.BodyLarge }
                    AppText { text: "Body medium 14 — ikkinchi darajali"; role: AppTheme.BodyMedium }
                    AppText { text: "Body small 12.5 — izoh, vaqt"; role: AppTheme.BodySmall }
                }
            }
        }

        // Cards, pills, panels, buttons.
        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.alignment: Qt.AlignTop
            spacing: 10

            SectionHeader { title: "Yaqin tanlovlar"; actionLabel: "Barchasi"; action: () => {} }

            AppCard {
                Layout.fillWidth: true
                padding: 12
                tapAction: () => {}
                RowLayout {
                    width: parent.width
                    spacing: 12
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 12
                        color: AppTheme.tint(AppTheme.primaryBlue, 0.12)
                        AppIcon { anchors.centerIn: parent; name: "emoji_events"; size: 20; color: AppTheme.primaryBlue }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText { text: "Bosh buxgalter lavozimi"; role: AppTheme.TitleSmall }
                        AppText { text: "2025-03-01"; role: AppTheme.BodySmall }
                    }
                    StatusPill { text: "Qabul qilindi"; color: AppTheme.success }
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                StatusPill { text: "Kutilmoqda"; color: AppTheme.warning; icon: "hourglass_top" }
                StatusPill { text: "Rad etildi"; color: AppTheme.danger }
                StatusPill { text: "Ariza berilmagan"; color: AppTheme.slate400 }
                StatusPill { color: AppTheme.primaryBlue }
                StatusPill { text: "A+"; color: AppTheme.teal }
            }

            Repeater {
                model: 4
                ProfileStatusPanel {
                    required property int index
                    status: index
                    prefix: "Profil holati: "
                    AppText {
                        visible: parent.status === 3
                        text: "Ma'lumotlar to'liq emas"
                        role: AppTheme.BodySmall
                    }
                }
            }

            FilledButton { text: "Kirish"; icon.name: "login" }
            RowLayout {
                spacing: 8
                FilledButton { text: "Yuklanmoqda"; busy: true }
                FilledButton { text: "O'chiq"; enabled: false }
            }
            OutlinedButton { text: "Qayta urinish"; icon.name: "refresh" }
            TextButton { text: "Barchasi" }
        }

        // States.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            Layout.alignment: Qt.AlignTop
            spacing: 12

            AppCard {
                Layout.fillWidth: true
                ErrorView {
                    width: parent.width
                    message: "Server bilan aloqa yo'q"
                    retry: () => {}
                }
            }
            AppCard {
                Layout.fillWidth: true
                EmptyState {
                    width: parent.width
                    icon: "inbox"
                    title: "Hozircha bildirishnoma yo'q"
                    subtitle: "Yangi xabarlar shu yerda ko'rinadi"
                }
            }
            AppCard {
                Layout.fillWidth: true
                backgroundColor: AppTheme.fieldFill
                AsyncView {
                    width: parent.width
                    pending: page.waiting
                }
            }
            AppTextField {
                Layout.fillWidth: true
                label: "Login"
                leadingIcon: "person_outline"
                text: "dilnoza.k"
            }
            RowLayout {
                spacing: 8
                AppTextField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    placeholderText: "ism@zelvaro.uz"
                    leadingIcon: "mail_outline"
                    focus: true
                }
                AppTextField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    placeholderText: "Parol"
                    error: true
                }
            }
            RowLayout {
                spacing: 8
                AppSwitch { checked: true }
                AppSwitch {}
                AppSwitch { enabled: false }
                AppChip { text: "Excel"; icon.name: "table_chart" }
                AppChip { text: "Ingliz tili"; removable: true }
            }
        }
    }

    MessageHost {
        anchors.fill: parent
    }

    AppDialog {
        objectName: "dialog"
        title: "Akkauntni o'chirish"
        text: "Bu amal qaytarib bo'lmaydi. Barcha ma'lumotlaringiz o'chiriladi. Davom etasizmi?"
        actions: [
            TextButton { text: "Bekor qilish" },
            FilledButton { text: "O'chirish"; color: AppTheme.danger }
        ]
    }

    BottomSheet {
        objectName: "sheet"
        AppText { width: parent.width; text: "E'tiroz bildirish"; role: AppTheme.TitleLarge }
    }
}
