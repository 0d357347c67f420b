<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uz">
<context>
    <name>AiAssistantPageState</name>
    <message>
        <location filename="../src/features/ai/AiAssistantPageState.cpp" line="+16"/>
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
        <location line="+22"/>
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
        <location filename="../src/data/api/ApiClient.cpp" line="+54"/>
        <source>Serverning javobi juda katta</source>
        <translation>Ответ сервера слишком большой</translation>
    </message>
    <message>
        <location line="+244"/>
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
        <location filename="../src/data/api/ApiException.cpp" line="+39"/>
        <source>Avtorizatsiya talab qilinadi.</source>
        <translation>Требуется авторизация.</translation>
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
        <translation>Повторное действие.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&apos;rov hajmi juda katta.</source>
        <translation>Слишком большой запрос.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ma&apos;lumotlar noto&apos;g&apos;ri.</source>
        <translation>Неверные данные.</translation>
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
        <translation>Для регистрации Face ID нужно сканирование лица камерой (128-мерный отпечаток + кадр). Это доступно в мобильном приложении.</translation>
    </message>
</context>
<context>
    <name>AttendanceLook</name>
    <message>
        <location filename="../src/features/attendance/AttendanceLook.cpp" line="+33"/>
        <source>%1 · %2 soat</source>
        <translation>%1 · %2 ч</translation>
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
        <location filename="../src/data/models/AttendanceRecords.cpp" line="+22"/>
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
        <translation>Полдня</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sababli</source>
        <translation>По уважительной причине</translation>
    </message>
</context>
<context>
    <name>CertificateDetailState</name>
    <message>
        <location filename="../src/features/certificates/CertificateDetailState.cpp" line="+49"/>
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
    <name>CertificatesPageState</name>
    <message>
        <location filename="../src/features/certificates/CertificatesPageState.cpp" line="+48"/>
        <source>Sertifikat</source>
        <translation>Сертификат</translation>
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
        <location filename="../src/data/models/ContestRecords.cpp" line="+50"/>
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
    <name>ContestsPageState</name>
    <message numerus="yes">
        <location filename="../src/features/contests/ContestsPageState.cpp" line="+59"/>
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
        <location filename="../src/features/auth/CredentialFormState.cpp" line="+45"/>
        <source>Parollar mos kelmadi</source>
        <translation>Пароли не совпадают</translation>
    </message>
</context>
<context>
    <name>DashboardLook</name>
    <message>
        <location filename="../src/features/dashboard/DashboardLook.cpp" line="+58"/>
        <source>Natija</source>
        <translation>Результат</translation>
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
    <name>ErrorText</name>
    <message>
        <location filename="../src/core/utils/ErrorText.cpp" line="+8"/>
        <source>Xatolik yuz berdi</source>
        <translation>Произошла ошибка</translation>
    </message>
</context>
<context>
    <name>FaceIdSetupPageState</name>
    <message>
        <location filename="../src/features/attendance/FaceIdSetupPageState.cpp" line="+19"/>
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
        <translation>Сертификат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profil</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>LoginPageState</name>
    <message>
        <location filename="../src/features/auth/LoginPageState.cpp" line="+48"/>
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
    <name>MonthDistributionGeometry</name>
    <message numerus="yes">
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="+232"/>
        <source>%n kun</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordReveal</name>
    <message>
        <location filename="../src/features/auth/PasswordReveal.cpp" line="+17"/>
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
    <name>ProfileEditFormState</name>
    <message>
        <location filename="../src/features/profile/ProfileEditFormState.h" line="+141"/>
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
        <translation>Сохранено (черновик)</translation>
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
        <translation>Ваш изменённый текст сохранён, текст AI не подставлен</translation>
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
    <name>ProfilePageState</name>
    <message>
        <location filename="../src/features/profile/ProfilePageState.cpp" line="+23"/>
        <source>Zelvaro · versiya 1.0.0</source>
        <translation>Zelvaro · версия 1.0.0</translation>
    </message>
    <message>
        <location line="+32"/>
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
</context>
<context>
    <name>ProfileStatusLook</name>
    <message>
        <location filename="../src/core/utils/ProfileStatusLook.cpp" line="+10"/>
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
    <name>RecordPageState</name>
    <message>
        <location filename="../src/features/record/RecordPageState.cpp" line="+50"/>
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
        <translation>В должности (с)</translation>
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
    <name>ResetPasswordPageState</name>
    <message>
        <location filename="../src/features/auth/ResetPasswordPageState.cpp" line="+38"/>
        <source>Parol kamida 8 belgi bo&apos;lsin</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parol tiklandi. Endi kiring.</source>
        <translation>Пароль восстановлен. Теперь войдите.</translation>
    </message>
</context>
<context>
    <name>ResultDetailPageState</name>
    <message>
        <location filename="../src/features/results/ResultDetailPageState.cpp" line="+83"/>
        <source>Kamida 10 belgi kiriting</source>
        <translation>Введите не менее 10 символов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&apos;tirozingiz yuborildi</source>
        <translation>Ваша апелляция отправлена</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <location filename="../src/features/results/ResultFormat.cpp" line="+62"/>
        <source>%1 to&apos;g&apos;ri</source>
        <translation>%1 верно</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>E&apos;tiroz yuborilgan — holat: %1</source>
        <translation>Апелляция отправлена — статус: %1</translation>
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
        <translation>Выше других кандидатов</translation>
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
        <translation>Нарушения камеры</translation>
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
    <name>SessionEnd</name>
    <message>
        <location filename="../src/app/SessionEnd.cpp" line="+44"/>
        <source>Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.</source>
        <translation>Сеанс недействителен или истёк. Войдите снова.</translation>
    </message>
</context>
<context>
    <name>SessionsPageState</name>
    <message>
        <location filename="../src/features/settings/SessionsPageState.cpp" line="+23"/>
        <source>&quot;%1&quot; qurilmasidan chiqasizmi?</source>
        <translation>Выйти на устройстве «%1»?</translation>
    </message>
</context>
<context>
    <name>SettingsPageState</name>
    <message>
        <location filename="../src/features/settings/SettingsPageState.cpp" line="+75"/>
        <source>Bu qurilmada yoqish</source>
        <translation>Включить на этом устройстве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server tomonidan o&apos;chirilgan</source>
        <translation>Отключено сервером</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zelvaro · versiya 1.0.0</source>
        <translation>Zelvaro · версия 1.0.0</translation>
    </message>
    <message>
        <location line="+11"/>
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
</context>
<context>
    <name>TestRunnerState</name>
    <message>
        <location filename="../src/features/contests/TestRunnerState.cpp" line="+59"/>
        <source>Savol %1 / %2</source>
        <translation>Вопрос %1 / %2</translation>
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
        <translation>Ответы отправляются…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natija hisoblanmoqda…</source>
        <translation>Результат подсчитывается…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yuborilishi kutilayotgan javoblar: %1</source>
        <translation>Ответов ожидает отправки: %1</translation>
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
    <name>WeeklyHoursGeometry</name>
    <message>
        <location filename="../src/features/attendance/AttendanceChartGeometry.cpp" line="-93"/>
        <source>O&apos;rtacha %1 s</source>
        <translation>В среднем %1 ч</translation>
    </message>
</context>
</TS>
