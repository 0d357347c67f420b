<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uz">
<context>
    <name>AiAssistantPage</name>
    <message>
        <location filename="../../src/features/ai/AiAssistantPage.qml" line="+59"/>
        <source>yozmoqda…</source>
        <extracomment>the assistant is typing an answer</extracomment>
        <translation>печатает…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>AI yordamchi</source>
        <translation>AI-ассистент</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Savolingizni yozing…</source>
        <translation>Напишите ваш вопрос…</translation>
    </message>
</context>
<context>
    <name>AttendanceHistoryPage</name>
    <message>
        <location filename="../../src/features/attendance/AttendanceHistoryPage.qml" line="+27"/>
        <source>Davomat tarixi</source>
        <translation>История посещаемости</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tarix bo&apos;sh</source>
        <translation>История пуста</translation>
    </message>
</context>
<context>
    <name>AttendancePage</name>
    <message>
        <location filename="../../src/features/attendance/AttendancePage.qml" line="+56"/>
        <source>Face ID faol</source>
        <translation>Face ID включён</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Face ID sozlanmagan</source>
        <translation>Face ID не настроен</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Kirish</source>
        <comment>time of the check-in</comment>
        <translation>Приход</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chiqish</source>
        <comment>time of the check-out</comment>
        <translation>Уход</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Holat</source>
        <comment>today&apos;s attendance status</comment>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Davomat</source>
        <translation>Посещаемость</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Davomat tarixi</source>
        <translation>История посещаемости</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>So&apos;nggi kunlar</source>
        <translation>Последние дни</translation>
    </message>
</context>
<context>
    <name>CertificateDetailPage</name>
    <message>
        <location filename="../../src/features/certificates/CertificateDetailPage.qml" line="+52"/>
        <source>Fayl allaqachon bor</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Almashtirish</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sertifikatni saqlash</source>
        <translation>Сохранение сертификата</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sertifikat</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>QR kod orqali tekshirish</source>
        <translation>Проверка по QR-коду</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yuklanmoqda…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF yuklab olish</source>
        <translation>Скачать PDF</translation>
    </message>
</context>
<context>
    <name>CertificatesPage</name>
    <message>
        <location filename="../../src/features/certificates/CertificatesPage.qml" line="+135"/>
        <source>Sertifikatlar</source>
        <translation>Сертификаты</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sertifikatlar yo&apos;q</source>
        <translation>Сертификатов нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testdan muvaffaqiyatli o&apos;tganingizdan so&apos;ng beriladi.</source>
        <translation>Выдаются после успешного прохождения теста.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <location filename="../../src/features/auth/ChangePasswordPage.qml" line="+54"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Davom etishdan oldin vaqtinchalik parolni yangisiga almashtiring.</source>
        <translation>Прежде чем продолжить, замените временный пароль на новый.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Joriy parol</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parolni tasdiqlang</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saqlash</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ContestsPage</name>
    <message>
        <location filename="../../src/features/contests/ContestsPage.qml" line="+83"/>
        <source>Yig&apos;ish</source>
        <comment>collapse the description</comment>
        <translation>Свернуть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Batafsil</source>
        <comment>expand the description</comment>
        <translation>Подробнее</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlanishi: %1</source>
        <extracomment>%1 is the contest&apos;s start as the server sends it</extracomment>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kutilmoqda</source>
        <extracomment>spoken name of the spinner while the contest&apos;s request runs</extracomment>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Natija</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Boshlash</source>
        <translation>Начать</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ariza berish</source>
        <translation>Подать заявку</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Tanlovlar va testlar</source>
        <translation>Конкурсы и тесты</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Tanlovlar yo&apos;q</source>
        <translation>Конкурсов нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profilingiz tasdiqlangach tanlovlar ko&apos;rinadi.</source>
        <translation>Конкурсы появятся после одобрения вашего профиля.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <location filename="../../src/features/dashboard/DashboardPage.qml" line="+146"/>
        <source>So&apos;nggi 7 kun faolligi</source>
        <translation>Активность за 7 дней</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>Assalomu alaykum,</source>
        <extracomment>greeting; the user&apos;s name follows on the next line</extracomment>
        <translation>Здравствуйте,</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bildirishnomalar</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AI yordamchi</source>
        <translation>AI-ассистент</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Profil holati: </source>
        <extracomment>followed by the profile&apos;s status, e.g. &quot;Tasdiqlangan&quot;; keep the trailing space</extracomment>
        <translation>Статус профиля: </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Testlar</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O&apos;rtacha ball</source>
        <translation>Средний балл</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reyting</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yaqin tanlovlar</source>
        <translation>Ближайшие конкурсы</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Barchasi</source>
        <extracomment>opens the full list of the section</extracomment>
        <translation>Все</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>So&apos;nggi natijalar</source>
        <translation>Последние результаты</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPage</name>
    <message>
        <location filename="../../src/features/attendance/FaceIdSetupPage.qml" line="+79"/>
        <source>Face ID sozlash</source>
        <translation>Настройка Face ID</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Yuzingizni ro&apos;yxatdan o&apos;tkazing</source>
        <translation>Зарегистрируйте своё лицо</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Davomat uchun yuz tasdiqlash yoqilgan. Kameraga qarab, ko&apos;rsatmalarga amal qiling. Yuzingiz faqat shu qurilmada tasdiqlash uchun ishlatiladi.</source>
        <translation>Для отметки посещаемости включено подтверждение по лицу. Смотрите в камеру и следуйте подсказкам. Ваше лицо используется для подтверждения только на этом устройстве.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yorug&apos; joyda turing</source>
        <translation>Встаньте в хорошо освещённое место</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuzni doira markaziga joylang</source>
        <translation>Расположите лицо в центре круга</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To&apos;g&apos;ridan-to&apos;g&apos;ri kameraga qarang</source>
        <translation>Смотрите прямо в камеру</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Kamera skaneri kerak</source>
        <translation>Требуется сканер лица</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tushunarli</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../../src/features/auth/LoginPage.qml" line="+90"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>yoki</source>
        <translation>или</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Xush kelibsiz 👋</source>
        <translation>Добро пожаловать 👋</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Davom etish uchun hisobingizga kiring</source>
        <translation>Войдите в аккаунт, чтобы продолжить</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Login yoki email</source>
        <translation>Логин или e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Parol</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Parolingiz</source>
        <translation>Ваш пароль</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni unutdingizmi?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+56"/>
        <source>Kirish</source>
        <comment>sign in</comment>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>OneID orqali kirish</source>
        <translation>Войти через OneID</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>OneID tasdiqlash kodi</source>
        <translation>Код подтверждения OneID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OneID oynasida kirgach, qaytgan kodni shu yerga joylang.</source>
        <translation>Войдите в окне OneID и вставьте сюда полученный код.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Kod</source>
        <extracomment>the one-time code the OneID page gives</extracomment>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Parolni tiklash</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emailingizni kiriting — tiklash havolasi yuboriladi.</source>
        <translation>Введите ваш e-mail — мы отправим ссылку для восстановления.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yuborish</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>MonthDistributionChart</name>
    <message>
        <location filename="../../src/features/attendance/MonthDistributionChart.qml" line="+39"/>
        <source>Oylik taqsimot</source>
        <translation>Распределение за месяц</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../../src/features/notifications/NotificationsPage.qml" line="+116"/>
        <source>Bildirishnomalar</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hammasini o&apos;qilgan</source>
        <extracomment>action: mark every notification as read</extracomment>
        <translation>Прочитать все</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bildirishnomalar yo&apos;q</source>
        <translation>Уведомлений нет</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPage</name>
    <message>
        <location filename="../../src/features/auth/ResetPasswordPage.qml" line="+54"/>
        <source>Parolni tiklash</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.</source>
        <translation>Введите код восстановления (токен) из письма и новый пароль.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tiklash kodi (token)</source>
        <translation>Код восстановления (токен)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yangi parol</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parolni tasdiqlang</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Tiklash</source>
        <extracomment>button that sets the new password</extracomment>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>ResultAnalysisPanel</name>
    <message>
        <location filename="../../src/features/results/ResultAnalysisPanel.qml" line="+113"/>
        <source>Yopish</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>AI tahlil qilmoqda…</source>
        <translation>AI анализирует…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AI tahlili</source>
        <translation>AI-анализ</translation>
    </message>
</context>
<context>
    <name>ResultDetailPage</name>
    <message>
        <location filename="../../src/features/results/ResultDetailPage.qml" line="+231"/>
        <source>Natija</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Kompetensiyalar bo&apos;yicha</source>
        <translation>По компетенциям</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Og&apos;zaki javoblar</source>
        <translation>Устные ответы</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AI tahlili va rivojlanish rejasi</source>
        <translation>AI-анализ и план развития</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Natijaga e&apos;tiroz bildirish</source>
        <translation>Подать апелляцию</translation>
    </message>
</context>
<context>
    <name>ResultObjectionDialog</name>
    <message>
        <location filename="../../src/features/results/ResultObjectionDialog.qml" line="+20"/>
        <source>Natijaga e&apos;tiroz</source>
        <translation>Апелляция на результат</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>E&apos;tirozingiz sababini yozing (kamida 10 belgi)…</source>
        <translation>Опишите причину апелляции (не менее 10 символов)…</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yuborish</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <location filename="../../src/features/results/ResultsPage.qml" line="+117"/>
        <source>Natijalar</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Natijalar yo&apos;q</source>
        <translation>Результатов нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test topshirganingizdan so&apos;ng natijalar paydo bo&apos;ladi.</source>
        <translation>Результаты появятся после прохождения теста.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <location filename="../../src/features/settings/SessionsPage.qml" line="+61"/>
        <source>Joriy</source>
        <extracomment>badge of the device this app runs on</extracomment>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Qurilmadan chiqarish: %1</source>
        <extracomment>%1 is the device&apos;s name</extracomment>
        <translation>Выйти на устройстве: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Устройства с входом</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Qurilmalar yo&apos;q</source>
        <translation>Устройств нет</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Qurilmadan chiqarish</source>
        <translation>Выйти на устройстве</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yo&apos;q</source>
        <extracomment>answers no to signing the device out</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chiqarish</source>
        <extracomment>confirms signing the chosen device out</extracomment>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../../src/features/settings/SettingsPage.qml" line="+176"/>
        <source>Sozlamalar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ko&apos;rinish</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bildirishnomalar</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Push bildirishnomalar</source>
        <translation>Push-уведомления</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Email xabarnomalar</source>
        <translation>Уведомления по e-mail</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Xavfsizlik</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parolni o&apos;zgartirish</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Устройства с входом</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Til</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+37"/>
        <source>Akkauntni o&apos;chirish</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bu amal qaytarib bo&apos;lmaydi. Barcha ma&apos;lumotlaringiz o&apos;chiriladi. Davom etasizmi?</source>
        <translation>Это действие нельзя отменить. Все ваши данные будут удалены. Продолжить?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>O&apos;chirish</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SupportChatComposer</name>
    <message>
        <location filename="../../src/features/support/SupportChatComposer.qml" line="+123"/>
        <source>Yuborish</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <location filename="../../src/features/support/SupportPage.qml" line="+59"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Hali xabarlar yo&apos;q</source>
        <translation>Сообщений пока нет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Savolingizni yozing.</source>
        <extracomment>hint under an empty support chat</extracomment>
        <translation>Напишите ваш вопрос.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Xabar yozing…</source>
        <translation>Напишите сообщение…</translation>
    </message>
</context>
<context>
    <name>TestSessionPage</name>
    <message>
        <location filename="../../src/features/contests/TestSessionPage.qml" line="+107"/>
        <source>Testdan chiqish</source>
        <translation>Выйти из теста</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Qolgan vaqt %1</source>
        <extracomment>%1 is the remaining time, e.g. 04:59</extracomment>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Og&apos;zaki javob</source>
        <translation>Устный ответ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Video yozib javob bering. (Kamera integratsiyasi backend ulangach qo&apos;shiladi)</source>
        <translation>Запишите ответ на видео. (Запись с камеры появится после подключения сервера)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yozishni boshlash</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video yozish — demo</source>
        <translation>Запись видео — демо</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Savollar yo&apos;q</source>
        <translation>Вопросов нет</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+224"/>
        <source>Chiqish</source>
        <comment>leave the running test</comment>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Kamera nazorati faol</source>
        <translation>Идёт контроль по камере</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Orqaga</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Testdan chiqasizmi?</source>
        <translation>Выйти из теста?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chiqsangiz javoblaringiz saqlanmasligi mumkin.</source>
        <translation>Если вы выйдете, ваши ответы могут не сохраниться.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Davom etish</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursChart</name>
    <message>
        <location filename="../../src/features/attendance/WeeklyHoursChart.qml" line="+61"/>
        <source>Ishlangan soat</source>
        <translation>Отработанные часы</translation>
    </message>
</context>
</TS>
