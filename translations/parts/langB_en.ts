<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uz">
<context>
    <name>AiAssistantPage</name>
    <message>
        <location filename="../../src/features/ai/AiAssistantPage.qml" line="+59"/>
        <source>yozmoqda…</source>
        <extracomment>the assistant is typing an answer</extracomment>
        <translation>typing…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>AI yordamchi</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Savolingizni yozing…</source>
        <translation>Type your question…</translation>
    </message>
</context>
<context>
    <name>AttendanceHistoryPage</name>
    <message>
        <location filename="../../src/features/attendance/AttendanceHistoryPage.qml" line="+27"/>
        <source>Davomat tarixi</source>
        <translation>Attendance history</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tarix bo&apos;sh</source>
        <translation>No history yet</translation>
    </message>
</context>
<context>
    <name>AttendancePage</name>
    <message>
        <location filename="../../src/features/attendance/AttendancePage.qml" line="+56"/>
        <source>Face ID faol</source>
        <translation>Face ID on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face ID sozlanmagan</source>
        <translation>Face ID not set up</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Kirish</source>
        <comment>time of the check-in</comment>
        <translation>Check in</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chiqish</source>
        <comment>time of the check-out</comment>
        <translation>Check out</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Holat</source>
        <comment>today&apos;s attendance status</comment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Davomat</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Davomat tarixi</source>
        <translation>Attendance history</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>So&apos;nggi kunlar</source>
        <translation>Recent days</translation>
    </message>
</context>
<context>
    <name>CertificateDetailPage</name>
    <message>
        <location filename="../../src/features/certificates/CertificateDetailPage.qml" line="+52"/>
        <source>Fayl allaqachon bor</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Almashtirish</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sertifikatni saqlash</source>
        <translation>Save certificate</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>QR kod orqali tekshirish</source>
        <translation>Verify by QR code</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yuklanmoqda…</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF yuklab olish</source>
        <translation>Download PDF</translation>
    </message>
</context>
<context>
    <name>CertificatesPage</name>
    <message>
        <location filename="../../src/features/certificates/CertificatesPage.qml" line="+135"/>
        <source>Sertifikatlar</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sertifikatlar yo&apos;q</source>
        <translation>No certificates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testdan muvaffaqiyatli o&apos;tganingizdan so&apos;ng beriladi.</source>
        <translation>Issued once you pass a test.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <location filename="../../src/features/auth/ChangePasswordPage.qml" line="+54"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Davom etishdan oldin vaqtinchalik parolni yangisiga almashtiring.</source>
        <translation>Before you continue, replace your temporary password with a new one.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Joriy parol</source>
        <translation>Current password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parolni tasdiqlang</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saqlash</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ContestsPage</name>
    <message>
        <location filename="../../src/features/contests/ContestsPage.qml" line="+83"/>
        <source>Yig&apos;ish</source>
        <comment>collapse the description</comment>
        <translation>Show less</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Batafsil</source>
        <comment>expand the description</comment>
        <translation>Show more</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlanishi: %1</source>
        <extracomment>%1 is the contest&apos;s start as the server sends it</extracomment>
        <translation>Starts: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kutilmoqda</source>
        <extracomment>spoken name of the spinner while the contest&apos;s request runs</extracomment>
        <translation>Please wait</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlash</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ariza berish</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tanlovlar va testlar</source>
        <translation>Contests and tests</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Tanlovlar yo&apos;q</source>
        <translation>No contests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profilingiz tasdiqlangach tanlovlar ko&apos;rinadi.</source>
        <translation>Contests appear once your profile is approved.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <location filename="../../src/features/dashboard/DashboardPage.qml" line="+146"/>
        <source>So&apos;nggi 7 kun faolligi</source>
        <translation>Activity, last 7 days</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>Assalomu alaykum,</source>
        <extracomment>greeting; the user&apos;s name follows on the next line</extracomment>
        <translation>Hello,</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AI yordamchi</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Profil holati: </source>
        <extracomment>followed by the profile&apos;s status, e.g. &quot;Tasdiqlangan&quot;; keep the trailing space</extracomment>
        <translation>Profile status: </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Testlar</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O&apos;rtacha ball</source>
        <translation>Average score</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reyting</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yaqin tanlovlar</source>
        <translation>Upcoming contests</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Barchasi</source>
        <extracomment>opens the full list of the section</extracomment>
        <translation>See all</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>So&apos;nggi natijalar</source>
        <translation>Recent results</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPage</name>
    <message>
        <location filename="../../src/features/attendance/FaceIdSetupPage.qml" line="+79"/>
        <source>Face ID sozlash</source>
        <translation>Set up Face ID</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Yuzingizni ro&apos;yxatdan o&apos;tkazing</source>
        <translation>Register your face</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Davomat uchun yuz tasdiqlash yoqilgan. Kameraga qarab, ko&apos;rsatmalarga amal qiling. Yuzingiz faqat shu qurilmada tasdiqlash uchun ishlatiladi.</source>
        <translation>Face verification is on for attendance. Look at the camera and follow the prompts. Your face is used for verification on this device only.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yorug&apos; joyda turing</source>
        <translation>Stand somewhere well lit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuzni doira markaziga joylang</source>
        <translation>Place your face in the centre of the circle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To&apos;g&apos;ridan-to&apos;g&apos;ri kameraga qarang</source>
        <translation>Look straight at the camera</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Kamera skaneri kerak</source>
        <translation>Face scanner required</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tushunarli</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../../src/features/auth/LoginPage.qml" line="+90"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>yoki</source>
        <translation>or</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Xush kelibsiz 👋</source>
        <translation>Welcome 👋</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Davom etish uchun hisobingizga kiring</source>
        <translation>Sign in to your account to continue</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Login yoki email</source>
        <translation>Username or e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Parol</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Parolingiz</source>
        <translation>Your password</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni unutdingizmi?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+56"/>
        <source>Kirish</source>
        <comment>sign in</comment>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>OneID orqali kirish</source>
        <translation>Sign in with OneID</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>OneID tasdiqlash kodi</source>
        <translation>OneID confirmation code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OneID oynasida kirgach, qaytgan kodni shu yerga joylang.</source>
        <translation>Sign in in the OneID window, then paste the code you get here.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Kod</source>
        <extracomment>the one-time code the OneID page gives</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Parolni tiklash</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emailingizni kiriting — tiklash havolasi yuboriladi.</source>
        <translation>Enter your e-mail — we&apos;ll send you a reset link.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>MonthDistributionChart</name>
    <message>
        <location filename="../../src/features/attendance/MonthDistributionChart.qml" line="+39"/>
        <source>Oylik taqsimot</source>
        <translation>Month breakdown</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../../src/features/notifications/NotificationsPage.qml" line="+116"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hammasini o&apos;qilgan</source>
        <extracomment>action: mark every notification as read</extracomment>
        <translation>Mark all read</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bildirishnomalar yo&apos;q</source>
        <translation>No notifications</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPage</name>
    <message>
        <location filename="../../src/features/auth/ResetPasswordPage.qml" line="+54"/>
        <source>Parolni tiklash</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.</source>
        <translation>Enter the reset code (token) from the e-mail and your new password.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tiklash kodi (token)</source>
        <translation>Reset code (token)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parolni tasdiqlang</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Tiklash</source>
        <extracomment>button that sets the new password</extracomment>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>ResultAnalysisPanel</name>
    <message>
        <location filename="../../src/features/results/ResultAnalysisPanel.qml" line="+113"/>
        <source>Yopish</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>AI tahlil qilmoqda…</source>
        <translation>AI is analysing…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AI tahlili</source>
        <translation>AI analysis</translation>
    </message>
</context>
<context>
    <name>ResultDetailPage</name>
    <message>
        <location filename="../../src/features/results/ResultDetailPage.qml" line="+231"/>
        <source>Natija</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Kompetensiyalar bo&apos;yicha</source>
        <translation>By competence</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Og&apos;zaki javoblar</source>
        <translation>Oral answers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AI tahlili va rivojlanish rejasi</source>
        <translation>AI analysis and development plan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Natijaga e&apos;tiroz bildirish</source>
        <translation>Raise an objection</translation>
    </message>
</context>
<context>
    <name>ResultObjectionDialog</name>
    <message>
        <location filename="../../src/features/results/ResultObjectionDialog.qml" line="+20"/>
        <source>Natijaga e&apos;tiroz</source>
        <translation>Objection to the result</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>E&apos;tirozingiz sababini yozing (kamida 10 belgi)…</source>
        <translation>Describe the reason for your objection (at least 10 characters)…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../../src/features/results/ResultsPage.qml" line="+117"/>
        <source>Natijalar</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Natijalar yo&apos;q</source>
        <translation>No results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test topshirganingizdan so&apos;ng natijalar paydo bo&apos;ladi.</source>
        <translation>Results appear after you take a test.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <location filename="../../src/features/settings/SessionsPage.qml" line="+61"/>
        <source>Joriy</source>
        <extracomment>badge of the device this app runs on</extracomment>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Qurilmadan chiqarish: %1</source>
        <extracomment>%1 is the device&apos;s name</extracomment>
        <translation>Sign out of device: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Signed-in devices</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Qurilmalar yo&apos;q</source>
        <translation>No devices</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Qurilmadan chiqarish</source>
        <translation>Sign out of device</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yo&apos;q</source>
        <extracomment>answers no to signing the device out</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chiqarish</source>
        <extracomment>confirms signing the chosen device out</extracomment>
        <translation>Sign out</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../../src/features/settings/SettingsPage.qml" line="+176"/>
        <source>Sozlamalar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ko&apos;rinish</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bildirishnomalar</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Push bildirishnomalar</source>
        <translation>Push notifications</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Email xabarnomalar</source>
        <translation>E-mail notifications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Xavfsizlik</source>
        <translation>Security</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Signed-in devices</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Til</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+37"/>
        <source>Akkauntni o&apos;chirish</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bu amal qaytarib bo&apos;lmaydi. Barcha ma&apos;lumotlaringiz o&apos;chiriladi. Davom etasizmi?</source>
        <translation>This can&apos;t be undone. All your data will be deleted. Continue?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bekor qilish</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>O&apos;chirish</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SupportChatComposer</name>
    <message>
        <location filename="../../src/features/support/SupportChatComposer.qml" line="+123"/>
        <source>Yuborish</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <location filename="../../src/features/support/SupportPage.qml" line="+59"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Hali xabarlar yo&apos;q</source>
        <translation>No messages yet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Savolingizni yozing.</source>
        <extracomment>hint under an empty support chat</extracomment>
        <translation>Write your question.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Xabar yozing…</source>
        <translation>Write a message…</translation>
    </message>
</context>
<context>
    <name>TestSessionPage</name>
    <message>
        <location filename="../../src/features/contests/TestSessionPage.qml" line="+107"/>
        <source>Testdan chiqish</source>
        <translation>Leave the test</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Qolgan vaqt %1</source>
        <extracomment>%1 is the remaining time, e.g. 04:59</extracomment>
        <translation>Time left: %1</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Og&apos;zaki javob</source>
        <translation>Oral answer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Video yozib javob bering. (Kamera integratsiyasi backend ulangach qo&apos;shiladi)</source>
        <translation>Record your answer on video. (Camera recording comes once the server side is connected)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yozishni boshlash</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video yozish — demo</source>
        <translation>Video recording — demo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Savollar yo&apos;q</source>
        <translation>No questions</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Qayta urinish</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+224"/>
        <source>Chiqish</source>
        <comment>leave the running test</comment>
        <translation>Leave</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Kamera nazorati faol</source>
        <translation>Camera monitoring on</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Orqaga</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Testdan chiqasizmi?</source>
        <translation>Leave the test?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chiqsangiz javoblaringiz saqlanmasligi mumkin.</source>
        <translation>If you leave, your answers may not be saved.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Davom etish</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursChart</name>
    <message>
        <location filename="../../src/features/attendance/WeeklyHoursChart.qml" line="+61"/>
        <source>Ishlangan soat</source>
        <translation>Hours worked</translation>
    </message>
</context>
</TS>
