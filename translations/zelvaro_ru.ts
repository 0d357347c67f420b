<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uz">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/features/about/AboutDialog.qml" line="+18"/>
        <source>Dastur haqida</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Versiya: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yig&apos;ilgan sana: %1</source>
        <translation>Дата сборки: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server: %1</source>
        <translation>Сервер: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Foydalanilgan dasturlar va litsenziyalar</source>
        <translation>Используемые компоненты и лицензии</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Litsenziyalar papkasini ochish</source>
        <translation>Открыть папку с лицензиями</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yopish</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <location filename="../src/features/about/AboutInfo.cpp" line="+25"/>
        <source>LGPL-3.0 shu litsenziya shartlariga qo&apos;shimcha</source>
        <translation>LGPL-3.0 дополняет условия этой лицензии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt uchun korutinlar</source>
        <translation>Корутины для Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tizim kalitlar ombori</source>
        <translation>Системное хранилище учётных данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON o&apos;qish va yozish</source>
        <translation>Чтение и запись JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ikonkalar shrifti</source>
        <translation>Шрифт значков</translation>
    </message>
</context>
<context>
    <name>AiAssistantPage</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPage.qml" line="+165"/>
        <source>yozmoqda…</source>
        <extracomment>the assistant is typing an answer</extracomment>
        <translation>печатает…</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>AI yordamchi</source>
        <translation>AI-ассистент</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Savolingizni yozing…</source>
        <translation>Напишите ваш вопрос…</translation>
    </message>
</context>
<context>
    <name>AiAssistantPageState</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPageState.cpp" line="+19"/>
        <source>Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing.</source>
        <translation>Здравствуйте! Я AI-ассистент Zelvaro. Напишите ваш вопрос.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tanlovga qanday ariza beraman?</source>
        <translation>Как подать заявку на конкурс?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testga qanday tayyorlanaman?</source>
        <translation>Как подготовиться к тесту?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natijamni qanday yaxshilayman?</source>
        <translation>Как улучшить мой результат?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>yozmoqda…</source>
        <translation>печатает…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>onlayn</source>
        <translation>в сети</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <location filename="../src/data/api/ApiClient.cpp" line="+55"/>
        <source>Serverning javobi juda katta</source>
        <translation>Ответ сервера слишком большой</translation>
    </message>
    <message>
        <location line="+255"/>
        <source>Faylni o&apos;qib bo&apos;lmadi</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fayl hajmi %1 MB dan oshmasligi kerak</source>
        <translation>Размер файла не должен превышать %1 МБ</translation>
    </message>
</context>
<context>
    <name>ApiException</name>
    <message>
        <location filename="../src/data/api/ApiException.cpp" line="+40"/>
        <source>Avtorizatsiya talab qilinadi.</source>
        <translation>Требуется вход в систему.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruxsat yo&apos;q.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topilmadi.</source>
        <translation>Не найдено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takroriy amal.</source>
        <translation>Это действие уже выполнено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rov hajmi juda katta.</source>
        <translation>Слишком большой запрос.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ma&apos;lumotlar noto&apos;g&apos;ri.</source>
        <translation>Данные введены неверно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rovlar juda ko&apos;p. Birozdan so&apos;ng urining.</source>
        <translation>Слишком много запросов. Повторите чуть позже.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xizmat vaqtincha ishlamayapti.</source>
        <translation>Сервис временно недоступен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xatolik yuz berdi.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Internet aloqasi yo&apos;q yoki server javob bermadi.</source>
        <translation>Нет подключения к интернету или сервер не ответил.</translation>
    </message>
</context>
<context>
    <name>ApiRepository</name>
    <message>
        <location filename="../src/data/repositories/ApiRepositoryAttendance.cpp" line="+27"/>
        <source>Face ID ni ro&apos;yxatga olish uchun kamera orqali yuz skaneri kerak (128 o&apos;lchovli iz + kadr). Bu mobil ilovada mavjud.</source>
        <translation>Для регистрации Face ID нужно отсканировать лицо камерой. Это можно сделать в мобильном приложении.</translation>
    </message>
</context>
<context>
    <name>AttendanceHistoryPage</name>
    <message>
        <location filename="../src/features/attendance/AttendanceHistoryPage.qml" line="+27"/>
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
    <name>AttendanceLook</name>
    <message>
        <location filename="../src/features/attendance/AttendanceLook.cpp" line="+36"/>
        <source>%1 · %2 soat</source>
        <translation>%1 · %2 ч</translation>
    </message>
</context>
<context>
    <name>AttendancePage</name>
    <message>
        <location filename="../src/features/attendance/AttendancePage.qml" line="+56"/>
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
        <location line="+68"/>
        <source>So&apos;nggi kunlar</source>
        <translation>Последние дни</translation>
    </message>
</context>
<context>
    <name>AttendancePageState</name>
    <message>
        <location filename="../src/features/attendance/AttendancePageState.cpp" line="+126"/>
        <source>Bugun</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Face ID sozlash</source>
        <translation>Настроить Face ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ishni boshlash</source>
        <translation>Отметить приход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bugun yakunlandi</source>
        <translation>На сегодня завершено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ishni tugatish</source>
        <translation>Отметить уход</translation>
    </message>
</context>
<context>
    <name>AttendanceStatus</name>
    <message>
        <location filename="../src/data/models/AttendanceRecords.cpp" line="+21"/>
        <source>Keldi</source>
        <translation>Явка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kechikdi</source>
        <translation>Опоздание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelmadi</source>
        <translation>Неявка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yarim kun</source>
        <translation>Неполный день</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sababli</source>
        <translation>По уважительной причине</translation>
    </message>
</context>
<context>
    <name>CertificateDetailPage</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailPage.qml" line="+57"/>
        <source>Fayl allaqachon bor</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+28"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Almashtirish</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 faylini saqlash</source>
        <translation>Сохранение файла %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saqlash</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sertifikat</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <location line="+175"/>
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
    <name>CertificateDetailState</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailState.cpp" line="+53"/>
        <source>Sertifikat</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tanlov</source>
        <translation>Конкурс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ball</source>
        <translation>Балл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berilgan sana</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PDF hozircha mavjud emas</source>
        <translation>PDF пока недоступен</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sertifikat yuklab olindi</source>
        <translation>Сертификат сохранён</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Faylni saqlab bo&apos;lmadi</source>
        <translation>Не удалось сохранить файл</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; fayli allaqachon bor. Uning o&apos;rniga yozilsinmi?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>CertificatesPage</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPage.qml" line="+150"/>
        <source>Sertifikatlar</source>
        <translation>Сертификаты</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sertifikatlar yo&apos;q</source>
        <translation>Сертификатов нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testdan muvaffaqiyatli o&apos;tganingizdan so&apos;ng beriladi.</source>
        <translation>Выдаются после успешной сдачи теста.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Sertifikatni tanlang</source>
        <translation>Выберите сертификат</translation>
    </message>
</context>
<context>
    <name>CertificatesPageState</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPageState.cpp" line="+47"/>
        <source>Sertifikat</source>
        <translation>Сертификат</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <location filename="../src/features/auth/ChangePasswordPage.qml" line="+59"/>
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
    <name>ChangePasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ChangePasswordPageState.cpp" line="+41"/>
        <source>Yangi parol kamida 8 belgi bo&apos;lsin</source>
        <translation>Новый пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol o&apos;zgartirildi</source>
        <translation>Пароль изменён</translation>
    </message>
</context>
<context>
    <name>ContestRecords</name>
    <message>
        <location filename="../src/data/models/ContestRecords.cpp" line="+51"/>
        <source>Ariza tasdiqlangan</source>
        <translation>Заявка одобрена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza kutilmoqda</source>
        <translation>Заявка на рассмотрении</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza rad etilgan</source>
        <translation>Заявка отклонена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ariza berilmagan</source>
        <translation>Заявка не подана</translation>
    </message>
</context>
<context>
    <name>ContestsPage</name>
    <message>
        <location filename="../src/features/contests/ContestsPage.qml" line="+86"/>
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
        <translation>Подождите</translation>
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
    <name>ContestsPageState</name>
    <message numerus="yes">
        <location filename="../src/features/contests/ContestsPageState.cpp" line="+60"/>
        <source>%n savol</source>
        <translation>
            <numerusform>%n вопрос</numerusform>
            <numerusform>%n вопроса</numerusform>
            <numerusform>%n вопросов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Ariza yuborildi</source>
        <translation>Заявка отправлена</translation>
    </message>
</context>
<context>
    <name>CredentialFormState</name>
    <message>
        <location filename="../src/features/auth/CredentialFormState.cpp" line="+46"/>
        <source>Parollar mos kelmadi</source>
        <translation>Пароли не совпадают</translation>
    </message>
</context>
<context>
    <name>CvDateField</name>
    <message>
        <location filename="../src/features/profile/CvDateField.qml" line="+38"/>
        <source>kk.oo.yyyy</source>
        <extracomment>Date format hint: day.month.year</extracomment>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kun.oy.yil</source>
        <translation>день.месяц.год</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 — taqvim</source>
        <extracomment>%1 is the date field&apos;s label</extracomment>
        <translation>%1 — календарь</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Oldingi yil</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Oldingi oy</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keyingi oy</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyingi yil</source>
        <translation>Следующий год</translation>
    </message>
</context>
<context>
    <name>CvDocRow</name>
    <message>
        <location filename="../src/features/profile/CvDocRow.qml" line="+49"/>
        <source>Yuklash</source>
        <extracomment>Upload a file</extracomment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — yuklash</source>
        <extracomment>%1 is the diploma, e.g. &quot;Bachelor&apos;s diploma&quot;</extracomment>
        <translation>%1 — загрузить</translation>
    </message>
</context>
<context>
    <name>CvGenderSelector</name>
    <message>
        <location filename="../src/features/profile/CvGenderSelector.qml" line="+17"/>
        <source>Jinsi</source>
        <translation>Пол</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erkak</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ayol</source>
        <translation>Женский</translation>
    </message>
</context>
<context>
    <name>CvLanguagesField</name>
    <message>
        <location filename="../src/features/profile/CvLanguagesField.qml" line="+39"/>
        <source>Delete — o&apos;chirish</source>
        <extracomment>How to remove the language chip: the Delete key</extracomment>
        <translation>Delete — удалить</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Til qo&apos;shing (masalan, Ingliz tili)</source>
        <translation>Добавьте язык (например, английский)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Til qo&apos;shish</source>
        <translation>Новый язык</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tilni qo&apos;shish</source>
        <translation>Добавить язык</translation>
    </message>
</context>
<context>
    <name>CvRefPicker</name>
    <message>
        <location filename="../src/features/profile/CvRefPicker.qml" line="+96"/>
        <source>Tanlang</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avval yuqorisini tanlang</source>
        <translation>Сначала выберите поле выше</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qayta urinish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — повторить</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Qidirish</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — qidirish</source>
        <extracomment>%1 is the list&apos;s label, e.g. &quot;Region&quot;</extracomment>
        <translation>%1 — поиск</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Hech narsa topilmadi</source>
        <translation>Ничего не найдено</translation>
    </message>
</context>
<context>
    <name>CvWorkCard</name>
    <message>
        <location filename="../src/features/profile/CvWorkCard.qml" line="+29"/>
        <source>Ish joyi %1</source>
        <extracomment>%1 is the number of the work history entry</extracomment>
        <translation>Место работы %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Dan (yil)</source>
        <extracomment>Year the job started</extracomment>
        <translation>С (год)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gacha</source>
        <extracomment>Year the job ended</extracomment>
        <translation>По (год)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Rahbarlik lavozimi</source>
        <translation>Руководящая должность</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ish joyini o&apos;chirish</source>
        <translation>Удалить место работы</translation>
    </message>
</context>
<context>
    <name>DashboardLook</name>
    <message>
        <location filename="../src/features/dashboard/DashboardLook.cpp" line="+60"/>
        <source>Natija</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <location filename="../src/features/dashboard/DashboardPage.qml" line="+149"/>
        <source>So&apos;nggi 7 kun faolligi</source>
        <translation>Активность за 7 дней</translation>
    </message>
    <message>
        <location line="+238"/>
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
        <location line="+20"/>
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
        <translation>Место</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yaqin tanlovlar</source>
        <translation>Ближайшие конкурсы</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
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
    <name>DeviceSession</name>
    <message>
        <location filename="../src/data/models/AccountRecords.cpp" line="+81"/>
        <source>Qurilma</source>
        <translation>Устройство</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <location filename="../src/core/widgets/EditMenu.qml" line="+129"/>
        <source>Kesib olish</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nusxa olish</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Qo&apos;yish</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hammasini belgilash</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <location filename="../src/core/utils/ErrorText.cpp" line="+9"/>
        <source>Xatolik yuz berdi</source>
        <translation>Произошла ошибка</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <location filename="../src/core/widgets/ErrorView.qml" line="+34"/>
        <source>Ma&apos;lumotni yuklab bo&apos;lmadi</source>
        <translation>Не удалось загрузить данные</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Qayta urinish</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPage</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPage.qml" line="+79"/>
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
        <translation>Нужно сканирование камерой</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tushunarli</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPageState</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPageState.cpp" line="+20"/>
        <source>Skanerlanmoqda…</source>
        <translation>Сканирование…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&apos;yxatdan o&apos;tkazish</source>
        <translation>Зарегистрировать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Face ID ro&apos;yxatdan o&apos;tkazildi</source>
        <translation>Face ID зарегистрирован</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/platform/linux/FreedesktopNotifier.cpp" line="+55"/>
        <source>Ochish</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>HomeShellState</name>
    <message>
        <location filename="../src/features/shell/HomeShellState.cpp" line="+29"/>
        <source>Asosiy</source>
        <translation>Главная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Davomat</source>
        <translation>Посещаемость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tanlovlar</source>
        <translation>Конкурсы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sertifikat</source>
        <translation>Сертификаты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>ListPosition</name>
    <message>
        <location filename="../src/core/widgets/ListPosition.cpp" line="+12"/>
        <source>%1 / %2</source>
        <extracomment>a list row&apos;s place for a screen reader: row %1 of %2 rows</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../src/features/auth/LoginPage.qml" line="+90"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>yoki</source>
        <translation>или</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Xush kelibsiz 👋</source>
        <translation>Добро пожаловать 👋</translation>
    </message>
    <message>
        <location line="+28"/>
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
    <name>LoginPageState</name>
    <message>
        <location filename="../src/features/auth/LoginPageState.cpp" line="+56"/>
        <source>familiya.ism yoki %1</source>
        <translation>фамилия.имя или %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ism@%1</source>
        <translation>имя@%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 serveriga ulangan</source>
        <translation>Подключено к серверу %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 serveriga ulanmagan</source>
        <translation>Нет подключения к серверу %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kirishda xatolik yuz berdi.</source>
        <translation>Не удалось войти.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiklash havolasi yuborildi</source>
        <translation>Ссылка для восстановления отправлена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yuborib bo&apos;lmadi. Keyinroq urining.</source>
        <translation>Не удалось отправить. Повторите позже.</translation>
    </message>
</context>
<context>
    <name>MonthDistributionChart</name>
    <message>
        <location filename="../src/features/attendance/MonthDistributionChart.qml" line="+39"/>
        <source>Oylik taqsimot</source>
        <translation>Распределение за месяц</translation>
    </message>
</context>
<context>
    <name>MonthDistributionGeometry</name>
    <message numerus="yes">
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="+236"/>
        <source>%n kun</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <location filename="../src/features/notifications/NotificationsPage.qml" line="+120"/>
        <source>Bildirishnomalar</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hammasini o&apos;qilgan</source>
        <extracomment>action: mark every notification as read</extracomment>
        <translation>Отметить все как прочитанные</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Bildirishnomalar yo&apos;q</source>
        <translation>Уведомлений нет</translation>
    </message>
</context>
<context>
    <name>PasswordReveal</name>
    <message>
        <location filename="../src/features/auth/PasswordReveal.cpp" line="+18"/>
        <source>Parolni ko&apos;rsatish</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parolni yashirish</source>
        <translation>Скрыть пароль</translation>
    </message>
</context>
<context>
    <name>Pending</name>
    <message>
        <location filename="../src/core/widgets/Pending.cpp" line="+22"/>
        <source>Yangilab bo&apos;lmadi</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yangilab bo&apos;lmadi: %1</source>
        <translation>Не удалось обновить: %1</translation>
    </message>
</context>
<context>
    <name>ProfileEditEducationTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditEducationTab.qml" line="+23"/>
        <source>Ta&apos;lim — bakalavr</source>
        <translation>Образование — бакалавриат</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Universitet</source>
        <translation>Университет</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Mutaxassislik</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Bitirgan yili</source>
        <translation>Год окончания</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Diplom raqami</source>
        <translation>Номер диплома</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Ta&apos;lim — magistratura</source>
        <translation>Образование — магистратура</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ilmiy daraja (PhD)</source>
        <translation>Учёная степень (PhD)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ilmiy unvon / daraja</source>
        <translation>Учёное звание / степень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muassasa</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yo&apos;nalish</source>
        <translation>Направление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yili</source>
        <extracomment>Year the PhD was awarded</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Diplomlar (PDF)</source>
        <translation>Дипломы (PDF)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bakalavr diplomi</source>
        <translation>Диплом бакалавра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magistr diplomi</source>
        <translation>Диплом магистра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PhD diplomi</source>
        <translation>Диплом PhD</translation>
    </message>
</context>
<context>
    <name>ProfileEditExperienceTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditExperienceTab.qml" line="+16"/>
        <source>Ish tajribasi</source>
        <translation>Опыт работы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qo&apos;shish</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ish joyi qo&apos;shish</source>
        <translation>Добавить место работы</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ish joyi qo&apos;shilmagan</source>
        <translation>Места работы не добавлены</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tillar</source>
        <translation>Языки</translation>
    </message>
</context>
<context>
    <name>ProfileEditExtraTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditExtraTab.qml" line="+16"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>AI yaxshilash</source>
        <extracomment>Let the AI rewrite the texts below</extracomment>
        <translation>Улучшить с помощью AI</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yutuqlar</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kurslar / sertifikatlar</source>
        <translation>Курсы / сертификаты</translation>
    </message>
</context>
<context>
    <name>ProfileEditForm</name>
    <message>
        <location filename="../src/features/profile/ProfileEditForm.qml" line="+20"/>
        <source>Shaxsiy</source>
        <comment>personal data tab</comment>
        <translation>Личное</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ta&apos;lim</source>
        <translation>Образование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tajriba</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qo&apos;shimcha</source>
        <comment>extra information tab</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Diplom faylini tanlang (PDF)</source>
        <translation>Выберите файл диплома (PDF)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Holat: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Draft&quot;</extracomment>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Saqlash</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tasdiqlashga yuborish</source>
        <translation>Отправить на согласование</translation>
    </message>
</context>
<context>
    <name>ProfileEditFormState</name>
    <message>
        <location filename="../src/features/profile/ProfileEditFormState.h" line="+144"/>
        <source>Majburiy</source>
        <translation>Обязательное поле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanani kun.oy.yil ko&apos;rinishida kiriting (1950–2040)</source>
        <translation>Введите дату в виде дд.мм.гггг (1950–2040)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saqlandi (qoralama)</source>
        <translation>Сохранено как черновик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profil tasdiqlashga yuborildi</source>
        <translation>Профиль отправлен на согласование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI matnni yangiladi</source>
        <translation>AI обновил текст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI yangi matn qaytarmadi</source>
        <translation>AI не предложил нового текста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Siz o&apos;zgartirgan matn saqlab qolindi, AI matni qo&apos;yilmadi</source>
        <translation>Ваш изменённый текст сохранён, текст от AI не подставлен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saqlash paytidagi o&apos;zgarishlar hali saqlanmadi</source>
        <translation>Изменения, сделанные во время сохранения, ещё не сохранены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diplom yuklandi</source>
        <translation>Диплом загружен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faylni o&apos;qib bo&apos;lmadi</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
</context>
<context>
    <name>ProfileEditPage</name>
    <message>
        <location filename="../src/features/profile/ProfileEditPage.qml" line="+58"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — редактирование профиля</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>O&apos;zgarishlar saqlanmadi. Qayta yuklaysizmi?</source>
        <translation>Изменения не сохранены. Загрузить заново?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qolish</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Qayta yuklash</source>
        <translation>Загрузить заново</translation>
    </message>
</context>
<context>
    <name>ProfileEditPersonalTab</name>
    <message>
        <location filename="../src/features/profile/ProfileEditPersonalTab.qml" line="+22"/>
        <source>Shaxsiy ma&apos;lumotlar</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F.I.O.</source>
        <extracomment>Full name: surname, first name, patronymic</extracomment>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tug&apos;ilgan sana</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tug&apos;ilgan joy</source>
        <translation>Место рождения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Millati</source>
        <translation>Национальность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuqaroligi</source>
        <translation>Гражданство</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bo&apos;y (sm)</source>
        <translation>Рост (см)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vazn (kg)</source>
        <translation>Вес (кг)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hujjat</source>
        <extracomment>The identity document (passport) section</extracomment>
        <translation>Документ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Seriya</source>
        <extracomment>Passport series</extracomment>
        <translation>Серия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raqam</source>
        <extracomment>Passport number</extracomment>
        <translation>Номер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>14 raqam</source>
        <extracomment>Hint: the personal identification number has 14 digits</extracomment>
        <translation>14 цифр</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JSHSHIR</source>
        <extracomment>Personal identification number (14 digits)</extracomment>
        <translation>ПИНФЛ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berilgan sana</source>
        <extracomment>Date the passport was issued</extracomment>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amal qilish muddati</source>
        <extracomment>Date the passport expires</extracomment>
        <translation>Срок действия</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yashash manzili</source>
        <translation>Адрес проживания</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Viloyat</source>
        <translation>Область</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tuman</source>
        <translation>Район</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mahalla</source>
        <translation>Махалля</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To&apos;liq manzil</source>
        <translation>Полный адрес</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <location filename="../src/features/profile/ProfilePage.qml" line="+117"/>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+217"/>
        <source>Sozlamalar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Profil: %1</source>
        <extracomment>%1 is the review state of the profile, e.g. &quot;Approved&quot;</extracomment>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CV — profilni tahrirlash</source>
        <translation>CV — редактирование профиля</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ma&apos;lumotnoma (obyektivka)</source>
        <extracomment>The personnel record kept by the HR department</extracomment>
        <translation>Личный листок (объективка)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Natijalarim</source>
        <translation>Мои результаты</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Qo&apos;llab-quvvatlash</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AI yordamchi</source>
        <translation>AI-ассистент</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+80"/>
        <source>Chiqish</source>
        <comment>sign out of the account</comment>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Hisobdan chiqasizmi?</source>
        <translation>Выйти из аккаунта?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <location filename="../src/features/profile/ProfilePageState.cpp" line="+60"/>
        <source>Profil: %1</source>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ko&apos;rish</source>
        <translation>Посмотреть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To&apos;ldirish</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ro&apos;yxatdan o&apos;tgan</source>
        <translation>Зарегистрирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yo&apos;q</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Zelvaro · versiya %1</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.0.0</extracomment>
        <translation>Zelvaro · версия %1</translation>
    </message>
</context>
<context>
    <name>ProfileStatusLook</name>
    <message>
        <location filename="../src/core/utils/ProfileStatusLook.cpp" line="+11"/>
        <source>Tekshiruvda</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tasdiqlangan</source>
        <translation>Одобрен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rad etilgan</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Qoralama</source>
        <translation>Черновик</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <location filename="../src/features/record/RecordPage.qml" line="+55"/>
        <source>Bekor qilish</source>
        <comment>withdraw the proposal</comment>
        <extracomment>Withdraw the pending change proposal</extracomment>
        <translation>Отозвать</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Ma&apos;lumotnoma</source>
        <translation>Личный листок</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ma&apos;lumotnoma topilmadi</source>
        <translation>Личный листок не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kadrlar bazasida yozuvingiz hali yo&apos;q.</source>
        <translation>В кадровой базе пока нет вашей записи.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>O&apos;zgartirish taklif qilish</source>
        <translation>Предложить изменения</translation>
    </message>
</context>
<context>
    <name>RecordPageState</name>
    <message>
        <location filename="../src/features/record/RecordPageState.cpp" line="+52"/>
        <source>F.I.O.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tug&apos;ilgan sana</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozim</source>
        <translation>Должность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavozimda (dan)</source>
        <translation>В должности с</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tashkilot</source>
        <translation>Организация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yashash joyi</source>
        <translation>Место жительства</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Taklif ko&apos;rib chiqilmoqda</source>
        <translation>Предложение на рассмотрении</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Taklif rad etildi</source>
        <translation>Предложение отклонено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Taklif tasdiqlandi</source>
        <translation>Предложение одобрено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sabab: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>O&apos;zgartirilgan: %1</source>
        <translation>Изменено: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yangilangan: %1</source>
        <translation>Обновлено: %1</translation>
    </message>
</context>
<context>
    <name>RecordProposePage</name>
    <message>
        <location filename="../src/features/record/RecordProposePage.qml" line="+96"/>
        <source>O&apos;zgartirish taklifi</source>
        <translation>Предложение изменений</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Faqat o&apos;zgartirmoqchi bo&apos;lgan maydonlarni to&apos;ldiring. Taklif kadrlar bo&apos;limi tasdig&apos;idan o&apos;tadi.</source>
        <translation>Заполните только те поля, которые хотите изменить. Предложение вступит в силу после согласования отделом кадров.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+29"/>
        <source>Ma&apos;lumoti</source>
        <extracomment>Level of education</extracomment>
        <translation>Образование</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Taklif yuborish</source>
        <translation>Отправить предложение</translation>
    </message>
</context>
<context>
    <name>RecordProposePageState</name>
    <message>
        <location filename="../src/features/record/RecordProposePageState.cpp" line="+22"/>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tug&apos;ilgan joy</source>
        <translation>Место рождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millati</source>
        <translation>Национальность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partiyaviyligi</source>
        <translation>Партийность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitirgan (ta&apos;lim muassasalari)</source>
        <translation>Оконченные учебные заведения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mutaxassislik</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilmiy daraja</source>
        <translation>Учёная степень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilmiy unvon</source>
        <translation>Учёное звание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tillar</source>
        <translation>Владение языками</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oliy</source>
        <translation>Высшее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tugallanmagan oliy</source>
        <translation>Неоконченное высшее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rta maxsus</source>
        <translation>Среднее специальное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rta</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Hech bo&apos;lmasa bitta maydon kiriting</source>
        <translation>Заполните хотя бы одно поле</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Taklif kadrlar bo&apos;limiga yuborildi</source>
        <translation>Предложение отправлено в отдел кадров</translation>
    </message>
</context>
<context>
    <name>RefreshLine</name>
    <message>
        <location filename="../src/core/widgets/RefreshLine.qml" line="+15"/>
        <source>Yangilanmoqda</source>
        <translation>Обновление</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPage</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPage.qml" line="+61"/>
        <source>Parolni tiklash</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.</source>
        <translation>Введите код восстановления из письма и новый пароль.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tiklash kodi (token)</source>
        <translation>Код восстановления</translation>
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
    <name>ResetPasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPageState.cpp" line="+38"/>
        <source>Parol kamida 8 belgi bo&apos;lsin</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol tiklandi. Endi kiring.</source>
        <translation>Пароль восстановлен. Теперь войдите с новым паролем.</translation>
    </message>
</context>
<context>
    <name>ResultAnalysisPanel</name>
    <message>
        <location filename="../src/features/results/ResultAnalysisPanel.qml" line="+113"/>
        <source>Yopish</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+36"/>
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
        <location filename="../src/features/results/ResultDetailPage.qml" line="+239"/>
        <source>Natija</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+104"/>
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
    <name>ResultDetailPageState</name>
    <message>
        <location filename="../src/features/results/ResultDetailPageState.cpp" line="+74"/>
        <source>Kamida 10 belgi kiriting</source>
        <translation>Введите не менее 10 символов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&apos;tirozingiz yuborildi</source>
        <translation>Апелляция подана</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <location filename="../src/features/results/ResultFormat.cpp" line="+63"/>
        <source>%1 to&apos;g&apos;ri</source>
        <translation>%1 верно</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>E&apos;tiroz yuborilgan — holat: %1</source>
        <translation>Апелляция подана — статус: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Natija</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Og&apos;zaki savol</source>
        <translation>Устный вопрос</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nomzodlardan yuqori</source>
        <translation>Опережаете кандидатов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&apos;rtacha ball</source>
        <translation>Средний балл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ishtirokchi</source>
        <translation>Участники</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To&apos;g&apos;ri javob</source>
        <translation>Верные ответы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suhbat bali</source>
        <translation>Балл собеседования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kamera buzilishi</source>
        <translation>Нарушения на камере</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kuchli tomonlar</source>
        <translation>Сильные стороны</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E&apos;tibor qaratish kerak</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oylik reja</source>
        <translation>План на месяц</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manbalar</source>
        <translation>Материалы</translation>
    </message>
</context>
<context>
    <name>ResultObjectionDialog</name>
    <message>
        <location filename="../src/features/results/ResultObjectionDialog.qml" line="+22"/>
        <source>Natijaga e&apos;tiroz</source>
        <translation>Апелляция на результат</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>E&apos;tirozingiz sababini yozing (kamida 10 belgi)…</source>
        <translation>Опишите причину апелляции (не менее 10 символов)…</translation>
    </message>
    <message>
        <location line="+45"/>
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
        <location filename="../src/features/results/ResultsPage.qml" line="+132"/>
        <source>Natijalar</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Natijalar yo&apos;q</source>
        <translation>Результатов нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test topshirganingizdan so&apos;ng natijalar paydo bo&apos;ladi.</source>
        <translation>Результаты появятся после прохождения теста.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Natijani tanlang</source>
        <translation>Выберите результат</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <location filename="../src/app/SessionEnd.cpp" line="+45"/>
        <source>Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.</source>
        <translation>Сеанс недействителен или истёк. Войдите снова.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sessiya tugadi, kiritilgan o&apos;zgarishlar saqlanmadi. Qaytadan kiring.</source>
        <translation>Сеанс завершён, внесённые изменения не сохранены. Войдите снова.</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <location filename="../src/features/settings/SessionsPage.qml" line="+60"/>
        <source>Joriy</source>
        <extracomment>badge of the device this app runs on</extracomment>
        <translation>Текущий</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Qurilmadan chiqarish: %1</source>
        <extracomment>%1 is the device&apos;s name</extracomment>
        <translation>Завершить сеанс: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Kirilgan qurilmalar</source>
        <translation>Активные сеансы</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Qurilmalar yo&apos;q</source>
        <translation>Активных сеансов нет</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Qurilmadan chiqarish</source>
        <translation>Завершить сеанс</translation>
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
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>SessionsPageState</name>
    <message>
        <location filename="../src/features/settings/SessionsPageState.cpp" line="+29"/>
        <source>&quot;%1&quot; qurilmasidan chiqasizmi?</source>
        <translation>Завершить сеанс на устройстве «%1»?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../src/features/settings/SettingsPage.qml" line="+180"/>
        <source>Sozlamalar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <translation>Активные сеансы</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Til</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+41"/>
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
    <message>
        <location line="-73"/>
        <source>Dastur haqida</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>SettingsPageState</name>
    <message>
        <location filename="../src/features/settings/SettingsPageState.cpp" line="+86"/>
        <source>Bu qurilmada yoqish</source>
        <translation>Включить на этом устройстве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server tomonidan o&apos;chirilgan</source>
        <translation>Отключено сервером</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Tizim bo&apos;yicha</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yorug&apos; (light)</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qorong&apos;i (dark)</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Zelvaro · versiya %1</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.0.0</extracomment>
        <translation>Zelvaro · версия %1</translation>
    </message>
</context>
<context>
    <name>SplashPage</name>
    <message>
        <location filename="../src/features/splash/SplashPage.qml" line="+77"/>
        <source>Xodimlar uchun yagona markaz</source>
        <translation>Единый центр для сотрудников</translation>
    </message>
</context>
<context>
    <name>SupportChatComposer</name>
    <message>
        <location filename="../src/features/support/SupportChatComposer.qml" line="+126"/>
        <source>Yuborish</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <location filename="../src/features/support/SupportPage.qml" line="+59"/>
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
        <location line="+100"/>
        <source>Xabar yozing…</source>
        <translation>Напишите сообщение…</translation>
    </message>
</context>
<context>
    <name>TestRunnerState</name>
    <message>
        <location filename="../src/features/contests/TestRunnerState.cpp" line="+62"/>
        <source>Savol %1 / %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yakunlash</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keyingi</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Javoblar yuborilmoqda…</source>
        <translation>Отправка ответов…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natija hisoblanmoqda…</source>
        <translation>Подсчёт результата…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yuborilishi kutilayotgan javoblar: %1</source>
        <translation>Ещё не отправлено ответов: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server bilan aloqa yo&apos;q, qayta urinilmoqda.
%1</source>
        <translation>Нет связи с сервером, повторяем попытку.
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chiqsangiz javoblaringiz saqlanmasligi mumkin.</source>
        <translation>Если вы выйдете, ваши ответы могут не сохраниться.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>

%n ta javob hali serverga yetib bormagan — chiqsangiz, ular yo&apos;qoladi.</source>
        <translation>
            <numerusform>

%n ответ ещё не дошёл до сервера — если вы выйдете, он будет потерян.</numerusform>
            <numerusform>

%n ответа ещё не дошли до сервера — если вы выйдете, они будут потеряны.</numerusform>
            <numerusform>

%n ответов ещё не дошли до сервера — если вы выйдете, они будут потеряны.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestSessionPage</name>
    <message>
        <location filename="../src/features/contests/TestSessionPage.qml" line="+106"/>
        <source>Testdan chiqish</source>
        <translation>Выйти из теста</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Qolgan vaqt %1</source>
        <extracomment>%1 is the remaining time, e.g. 04:59</extracomment>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Og&apos;zaki javob</source>
        <translation>Устный ответ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Video yozib javob bering. (Kamera integratsiyasi backend ulangach qo&apos;shiladi)</source>
        <translation>Ответ на этот вопрос записывается на видео. В этой версии приложения запись с камеры пока недоступна.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yozishni boshlash</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video yozish — demo</source>
        <translation>Запись видео пока недоступна</translation>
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
        <location line="+228"/>
        <source>Chiqish</source>
        <comment>leave the running test</comment>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Kamera nazorati faol</source>
        <translation>Идёт наблюдение через камеру</translation>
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
        <location line="+12"/>
        <source>Davom etish</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <location filename="../src/features/shell/TopBar.qml" line="+27"/>
        <source>Orqaga</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>UnreadAlerts</name>
    <message numerus="yes">
        <location filename="../src/features/notifications/UnreadAlerts.cpp" line="+87"/>
        <source>%n ta o&apos;qilmagan bildirishnoma</source>
        <translation>
            <numerusform>%n непрочитанное уведомление</numerusform>
            <numerusform>%n непрочитанных уведомления</numerusform>
            <numerusform>%n непрочитанных уведомлений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedWorkGuard</name>
    <message>
        <location filename="../src/app/UnsavedWorkGuard.qml" line="+51"/>
        <source>Saqlanmagan o&apos;zgarishlar</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiritgan o&apos;zgarishlaringiz saqlanmagan. Saqlaysizmi?</source>
        <translation>Внесённые изменения не сохранены. Сохранить их?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kiritgan ma&apos;lumotlaringiz saqlanmagan. Chiqsangiz, ular yo&apos;qoladi.</source>
        <translation>Введённые данные не сохранены. Если выйти, они пропадут.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bekor qilish</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qolish</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saqlamaslik</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chiqish</source>
        <comment>leave the screen without saving</comment>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Saqlash</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <location filename="../src/features/update/UpdateBanner.qml" line="+47"/>
        <source>Yangi versiya mavjud</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <extracomment>Install the newer version of the app</extracomment>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>UpdateGate</name>
    <message>
        <location filename="../src/app/UpdateGate.cpp" line="+129"/>
        <source>Ilovaning yangi versiyasi (%1) mavjud. Davom etish uchun ilovani yangilang.</source>
        <translation>Доступна новая версия приложения (%1). Чтобы продолжить, обновите приложение.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Joriy versiya: %1</source>
        <translation>Текущая версия: %1</translation>
    </message>
</context>
<context>
    <name>UpdateRequiredScreen</name>
    <message>
        <location filename="../src/features/update/UpdateRequiredScreen.qml" line="+31"/>
        <source>Yangilanish talab qilinadi</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yangilash</source>
        <comment>update the app</comment>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursChart</name>
    <message>
        <location filename="../src/features/attendance/WeeklyHoursChart.qml" line="+63"/>
        <location line="+41"/>
        <source>Ishlangan soat</source>
        <translation>Отработанные часы</translation>
    </message>
</context>
<context>
    <name>WeeklyHoursGeometry</name>
    <message>
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="-87"/>
        <source>O&apos;rtacha %1 s</source>
        <translation>В среднем %1 ч</translation>
    </message>
</context>
</TS>
