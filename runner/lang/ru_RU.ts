<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Application</name>
    <message>
        <source>Error reports manager</source>
        <translation>Диспетчер отчётов об ошибках</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Unknown exception level</source>
        <translation>Неизвестный уровень исключения</translation>
    </message>
    <message>
        <source>Log open error</source>
        <translation>Ошибка открытия журнала</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Импортировать файл</translation>
    </message>
</context>
<context>
    <name>AssistantCompositionLoad</name>
    <message>
        <source>Select appropriate item for </source>
        <translation>Выберите подходящий элемент для </translation>
    </message>
    <message>
        <source>The assistant could not load &quot;%1&quot;; nothing further was loaded.</source>
        <translation>Помощнику не удалось загрузить «%1»; дальнейшая загрузка не выполнялась.</translation>
    </message>
</context>
<context>
    <name>AssistantWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show all elements at one list</source>
        <translation>Показать все элементы одним списком</translation>
    </message>
    <message>
        <source>Updating elements tree</source>
        <translation>Обновление дерева элементов</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>BaseFile</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reading: %1</source>
        <translation>Чтение: %1</translation>
    </message>
    <message>
        <source>Writing: %1</source>
        <translation>Запись: %1</translation>
    </message>
    <message>
        <source>Unknown file open mode</source>
        <translation>Неизвестный режим открытия файла</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 является папкой</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 недоступен для записи</translation>
    </message>
    <message>
        <source>No temporary name is free next to %1</source>
        <translation>Рядом с %1 нет свободного временного имени</translation>
    </message>
</context>
<context>
    <name>BasicSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Designer 3D</source>
        <translation>3D-редактор</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Reverse roll direction</source>
        <translation>Обратное направление прокрутки</translation>
    </message>
    <message>
        <source>Zoom style</source>
        <translation>Способ масштабирования</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Увеличение к центру, уменьшение к центру</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Увеличение к курсору, уменьшение к центру</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Увеличение к курсору, уменьшение к курсору</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Display confirmation</source>
        <translation>Запрашивать подтверждение</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Project close</source>
        <translation>Закрытие проекта</translation>
    </message>
    <message>
        <source>Project save</source>
        <translation>Сохранение проекта</translation>
    </message>
    <message>
        <source>Designer close</source>
        <translation>Закрытие редактора</translation>
    </message>
    <message>
        <source>Opening new toolbox tab before closing previous</source>
        <translation>Открытие новой вкладки окна инструментов до закрытия предыдущей</translation>
    </message>
    <message>
        <source>Show message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Cancel previous</source>
        <translation>Отменить предыдущую</translation>
    </message>
    <message>
        <source>Confirm previous</source>
        <translation>Подтвердить предыдущую</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Toolbars style</source>
        <translation>Стиль панелей инструментов</translation>
    </message>
    <message>
        <source>Icon only</source>
        <translation>Только значок</translation>
    </message>
    <message>
        <source>Text beside icon</source>
        <translation>Текст рядом со значком</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Text under icon</source>
        <translation>Текст под значком</translation>
    </message>
    <message>
        <source>Don&apos;t show waiting widget</source>
        <translation>Не показывать окно ожидания</translation>
    </message>
    <message>
        <source>Show toolbox menu in designer</source>
        <translation>Показывать меню окна инструментов в редакторе</translation>
    </message>
    <message>
        <source>Toolbox menu opacity</source>
        <translation>Непрозрачность меню окна инструментов</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Designer tab position</source>
        <translation>Положение вкладок редакторов</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Bonds type file path:</source>
        <translation>Путь к файлу типов крепления:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Libraries dir path:</source>
        <translation>Путь к папке библиотек:</translation>
    </message>
    <message>
        <source>Sample solutions source</source>
        <translation>Источник примеров решений</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Сетевые ресурсы</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Локальные ресурсы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Use of libraries priorities</source>
        <translation>Учитывать приоритеты библиотек</translation>
    </message>
    <message>
        <source>Results grouping</source>
        <translation>Группировка результатов</translation>
    </message>
    <message>
        <source>Sort results in alphabetical order</source>
        <translation>Сортировать результаты по алфавиту</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Названия</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Catalog numbers</source>
        <translation>Артикулы</translation>
    </message>
    <message>
        <source>Show hidden compositions</source>
        <translation>Показывать скрытые сборки</translation>
    </message>
    <message>
        <source>Show hidden libraries</source>
        <translation>Показывать скрытые библиотеки</translation>
    </message>
    <message>
        <source>Show thumbnails</source>
        <translation>Показывать миниатюры</translation>
    </message>
    <message>
        <source>Show information about errors</source>
        <translation>Показывать информацию об ошибках</translation>
    </message>
    <message>
        <source>Elements by name</source>
        <translation>Элементы по названию</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Название сборки</translation>
    </message>
    <message>
        <source>Catalog number (if exist)</source>
        <translation>Артикул (если есть)</translation>
    </message>
    <message>
        <source>Indentation value</source>
        <translation>Величина отступа</translation>
    </message>
    <message>
        <source>Elide mode (when displaying names that don&apos;t fit)</source>
        <translation>Сокращение названий (если название не помещается)</translation>
    </message>
    <message>
        <source>Beginning of the name</source>
        <translation>Начало названия</translation>
    </message>
    <message>
        <source>End of the name</source>
        <translation>Конец названия</translation>
    </message>
    <message>
        <source>Middle of the name</source>
        <translation>Середина названия</translation>
    </message>
    <message>
        <source>Show long names under mouse cursor</source>
        <translation>Показывать длинные названия под курсором мыши</translation>
    </message>
    <message>
        <source>Don&apos;t show the dialog to create a new project</source>
        <translation>Не показывать окно создания нового проекта</translation>
    </message>
    <message>
        <source>Enable 3D view</source>
        <translation>Включить 3D-вид</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Units of length</source>
        <translation>Единицы длины</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>миллиметр</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>сантиметр</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>дециметр</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>метр</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>километр</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Save thumbnails when saving project</source>
        <translation>Сохранять миниатюры при сохранении проекта</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Высота миниатюры</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Ширина миниатюры</translation>
    </message>
    <message>
        <source>Renaming project when saving file</source>
        <translation>Переименование проекта при сохранении файла</translation>
    </message>
    <message>
        <source>ask the user</source>
        <translation>спрашивать пользователя</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>set project name like file name</source>
        <translation>присваивать проекту имя файла</translation>
    </message>
    <message>
        <source>Exchange composition mode</source>
        <translation>Режим замены сборки</translation>
    </message>
    <message>
        <source>enable for single selected composition</source>
        <translation>включён для одной выбранной сборки</translation>
    </message>
    <message>
        <source>enable for all selected composition</source>
        <translation>включён для всех выбранных сборок</translation>
    </message>
    <message>
        <source>Keyboard move step</source>
        <translation>Шаг перемещения с клавиатуры</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation>Контуры</translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation>Включить анимацию</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Кадров в секунду</translation>
    </message>
    <message>
        <source>Frames per animation</source>
        <translation>Кадров на анимацию</translation>
    </message>
    <message>
        <source>Bounding box selection</source>
        <translation>Выбор ограничивающим параллелепипедом</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Затенение</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>плоское</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>гладкое</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>First color</source>
        <translation>Первый цвет</translation>
    </message>
    <message>
        <source>Second color</source>
        <translation>Второй цвет</translation>
    </message>
    <message>
        <source>Gradient fill method</source>
        <translation>Способ градиентной заливки</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Image fill method</source>
        <translation>Способ заливки изображением</translation>
    </message>
    <message>
        <source>Optimalization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Disable optimalization delay</source>
        <translation>Задержка отключения оптимизации</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Definition of small parts</source>
        <translation>Определение мелких деталей</translation>
    </message>
    <message>
        <source>Percent of compositions volume</source>
        <translation>Процент объёма сборок</translation>
    </message>
    <message>
        <source>Maximal dimension</source>
        <translation>Максимальный размер</translation>
    </message>
    <message>
        <source>Enable front frame buffer</source>
        <translation>Включить передний буфер кадра</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Group electric symbols on electric scheme after compositions grouping</source>
        <translation>Группировать УГО на электрической схеме после группировки сборок</translation>
    </message>
    <message>
        <source>Set electric symbol for new composition after merge compositions</source>
        <translation>Назначать УГО новой сборке после объединения сборок</translation>
    </message>
    <message>
        <source>Draw longer segment of wire firstly</source>
        <translation>Сначала рисовать более длинный сегмент провода</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Шаг сетки</translation>
    </message>
    <message>
        <source>Show bounding rects</source>
        <translation>Показывать ограничивающие прямоугольники</translation>
    </message>
    <message>
        <source>Show electric ID</source>
        <translation>Показывать электрический идентификатор</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Сетка:</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Элементы:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Узлы:</translation>
    </message>
    <message>
        <source>Wires:</source>
        <translation>Провода:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation>Блоки:</translation>
    </message>
    <message>
        <source>Hilight color:</source>
        <translation>Цвет подсветки:</translation>
    </message>
    <message>
        <source>Selection color:</source>
        <translation>Цвет выделения:</translation>
    </message>
    <message>
        <source>Predefined styles: </source>
        <translation>Предустановленные стили: </translation>
    </message>
    <message>
        <source>Hardware acceleration</source>
        <translation>Аппаратное ускорение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Occlusion queries</source>
        <translation>Запросы перекрытия (occlusion queries)</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Растровое изображение</translation>
    </message>
    <message>
        <source>Print(or export to PDF) projection as a bitmap</source>
        <translation>Печатать (или экспортировать в PDF) вид как растровое изображение</translation>
    </message>
    <message>
        <source>Dimensionig zoom</source>
        <translation>Лупа простановки размеров</translation>
    </message>
    <message>
        <source>Hiding delay</source>
        <translation>Задержка скрытия</translation>
    </message>
    <message>
        <source>Showing delay</source>
        <translation>Задержка показа</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Using unstable versions</source>
        <translation>Использовать нестабильные версии</translation>
    </message>
    <message>
        <source>Frequency of update check</source>
        <translation>Частота проверки обновлений</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз в неделю</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз в месяц</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Use session system</source>
        <translation>Использовать систему сеансов</translation>
    </message>
    <message>
        <source>Auto save interval</source>
        <translation>Интервал автосохранения</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Commands history</source>
        <translation>История команд</translation>
    </message>
    <message>
        <source>Remember last</source>
        <translation>Запоминать последние</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>команд</translation>
    </message>
    <message>
        <source>Errors reporting</source>
        <translation>Отправка отчётов об ошибках</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Sending reports</source>
        <translation>Отправка отчётов</translation>
    </message>
    <message>
        <source>Ask before sending</source>
        <translation>Спрашивать перед отправкой</translation>
    </message>
    <message>
        <source>Automatically sending</source>
        <translation>Отправлять автоматически</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Program restart required</source>
        <translation>Требуется перезапуск программы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>The setting %1 could not be saved.</source>
        <translation>Не удалось сохранить настройку %1.</translation>
    </message>
    <message>
        <source>Changing settings</source>
        <translation>Изменение настроек</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default values?</source>
        <translation>Вы действительно хотите сбросить все настройки до значений по умолчанию?</translation>
    </message>
    <message>
        <source>The default settings could not be restored.</source>
        <translation>Не удалось восстановить настройки по умолчанию.</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Изменения вступят в силу после перезапуска программы</translation>
    </message>
    <message>
        <source>Directory %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Файл %1 не существует</translation>
    </message>
    <message>
        <source>Choose a bond type file path</source>
        <translation>Выберите путь к файлу типов крепления</translation>
    </message>
    <message>
        <source>Choose a libraries directory path</source>
        <translation>Выберите путь к папке библиотек</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Сплошной цвет</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Diagonal 1</source>
        <translation>Диагонально 1</translation>
    </message>
    <message>
        <source>Diagonal 2</source>
        <translation>Диагонально 2</translation>
    </message>
    <message>
        <source>Corner 1</source>
        <translation>Угол 1</translation>
    </message>
    <message>
        <source>Corner 2</source>
        <translation>Угол 2</translation>
    </message>
    <message>
        <source>Corner 3</source>
        <translation>Угол 3</translation>
    </message>
    <message>
        <source>Corner 4</source>
        <translation>Угол 4</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>Мозаикой</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Изображения (*.png *.jpg)</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>пользовательский</translation>
    </message>
    <message>
        <source>light</source>
        <translation>светлый</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмный</translation>
    </message>
</context>
<context>
    <name>BondDepth</name>
    <message>
        <source>Greater than or equal</source>
        <translation>Больше или равно</translation>
    </message>
    <message>
        <source>Less than or equal</source>
        <translation>Меньше или равно</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Равно</translation>
    </message>
</context>
<context>
    <name>BondTypeWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Click to select</source>
        <translation>Щёлкните, чтобы выбрать</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Добавить новую группу</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove selected group</source>
        <translation>Удалить выбранную группу</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Взять типы крепления из другой точки крепления</translation>
    </message>
    <message>
        <source>Set bond types from other bond types</source>
        <translation>Взять типы крепления из типов другой точки крепления</translation>
    </message>
    <message>
        <source>Set bond types from other bond connected types</source>
        <translation>Взять типы крепления из связанных типов другой точки крепления</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Groups count: %1</source>
        <translation>Количество групп: %1</translation>
    </message>
</context>
<context>
    <name>CAnglePlane</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
</context>
<context>
    <name>CBondDepth</name>
    <message>
        <source>Level 1</source>
        <translation>Уровень 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Уровень 2</translation>
    </message>
    <message>
        <source>Level 1+</source>
        <translation>Уровень 1+</translation>
    </message>
    <message>
        <source>Level 2-</source>
        <translation>Уровень 2-</translation>
    </message>
    <message>
        <source>Level 2+</source>
        <translation>Уровень 2+</translation>
    </message>
    <message>
        <source>Bond level</source>
        <translation>Уровень точки крепления</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
</context>
<context>
    <name>CCompBondFigures</name>
    <message>
        <source>Bonds</source>
        <translation>Точки крепления</translation>
    </message>
    <message>
        <source>Bonds in the old version</source>
        <translation>Точки крепления в старой версии</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Тип крепления</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Уровень точек крепления</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Максимальное количество соединений</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Радиус соединения</translation>
    </message>
    <message>
        <source>Bond types</source>
        <translation>Типы крепления</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Соединено с</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Добавить новую группу</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Взять типы крепления из другой точки крепления</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>CCompositionList</name>
    <message>
        <source>Composition</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
</context>
<context>
    <name>CDimensioning</name>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Dimension type</source>
        <translation>Тип размера</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматический</translation>
    </message>
    <message>
        <source>Euclid-auto</source>
        <translation>Евклидов автоматический</translation>
    </message>
    <message>
        <source>2D X</source>
        <translation>2D X</translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation>2D Y</translation>
    </message>
    <message>
        <source>Dimension kind</source>
        <translation>Вид размера</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Edge length</source>
        <translation>Длина ребра</translation>
    </message>
    <message>
        <source>Inserting main dimensions</source>
        <translation>Вставка основных размеров</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Показывать скрытые точки и линии</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Offset value for lines</source>
        <translation>Величина смещения линий</translation>
    </message>
    <message>
        <source>Use offset</source>
        <translation>Использовать смещение</translation>
    </message>
    <message>
        <source>Show unit</source>
        <translation>Показывать единицу измерения</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>CDrawSetting</name>
    <message>
        <source>Drawing settings</source>
        <translation>Настройки рисования</translation>
    </message>
    <message>
        <source>Line size %1</source>
        <translation>Толщина линии %1</translation>
    </message>
    <message>
        <source>Line size </source>
        <translation>Толщина линии </translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Цвет </translation>
    </message>
    <message>
        <source>Line sample </source>
        <translation>Образец линии </translation>
    </message>
    <message>
        <source>Pen style </source>
        <translation>Стиль пера </translation>
    </message>
    <message>
        <source>Pen cap style </source>
        <translation>Стиль окончания линии </translation>
    </message>
    <message>
        <source>Pen join style </source>
        <translation>Стиль соединения линий </translation>
    </message>
    <message>
        <source>Line start style </source>
        <translation>Стиль начала линии </translation>
    </message>
    <message>
        <source>Line end style </source>
        <translation>Стиль конца линии </translation>
    </message>
    <message>
        <source>Fill color </source>
        <translation>Цвет заливки </translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Без заливки</translation>
    </message>
    <message>
        <source>Brush style </source>
        <translation>Стиль кисти </translation>
    </message>
    <message>
        <source>Fill sample </source>
        <translation>Образец заливки </translation>
    </message>
</context>
<context>
    <name>CElectricLabel</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>CFontSetting</name>
    <message>
        <source>Font settings</source>
        <translation>Настройки шрифта</translation>
    </message>
    <message>
        <source>Font </source>
        <translation>Шрифт </translation>
    </message>
    <message>
        <source>Size </source>
        <translation>Размер </translation>
    </message>
    <message>
        <source>Style </source>
        <translation>Стиль </translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Цвет </translation>
    </message>
    <message>
        <source>Background color </source>
        <translation>Цвет фона </translation>
    </message>
</context>
<context>
    <name>CInvert</name>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
</context>
<context>
    <name>CList</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
</context>
<context>
    <name>CPenStyle</name>
    <message>
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Нет линии</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Dash, dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>Dash, two dots line</source>
        <translation>Штрихпунктирная линия с двумя точками</translation>
    </message>
</context>
<context>
    <name>CPlane</name>
    <message>
        <source>Plane</source>
        <translation>Плоскость</translation>
    </message>
</context>
<context>
    <name>CPrintExportSettings</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
</context>
<context>
    <name>CProjectionProperties</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Скрыть фасады</translation>
    </message>
    <message>
        <source>Enable transparency</source>
        <translation>Включить прозрачность</translation>
    </message>
    <message>
        <source>Compositions tree</source>
        <translation>Дерево сборок</translation>
    </message>
    <message>
        <source>Electric schemes group column count</source>
        <translation>Количество столбцов группы электрических схем</translation>
    </message>
    <message>
        <source>Electric schemes group spacing</source>
        <translation>Интервал группы электрических схем</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Рамки</translation>
    </message>
    <message>
        <source>Table line width</source>
        <translation>Толщина линий таблицы</translation>
    </message>
    <message>
        <source>Cells line width</source>
        <translation>Толщина линий ячеек</translation>
    </message>
    <message>
        <source>Table line style</source>
        <translation>Стиль линий таблицы</translation>
    </message>
    <message>
        <source>Cells line style</source>
        <translation>Стиль линий ячеек</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>CRotate</name>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
</context>
<context>
    <name>CScale</name>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>CSheetSettings</name>
    <message>
        <source>Sheet settings</source>
        <translation>Настройки листа</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Paper format</source>
        <translation>Формат бумаги</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>current</source>
        <translation>текущий</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пустой</translation>
    </message>
</context>
<context>
    <name>CSheetTechnicalDescItems</name>
    <message>
        <source>Items</source>
        <translation>Позиции</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Description header</source>
        <translation>Заголовок описания</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Переместить позицию вверх</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Переместить позицию вниз</translation>
    </message>
    <message>
        <source>Move item to top</source>
        <translation>Переместить позицию в начало</translation>
    </message>
    <message>
        <source>Move item to bottom</source>
        <translation>Переместить позицию в конец</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Attached</source>
        <translation>Привязано</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Projection number: %1</source>
        <translation>Номер вида: %1</translation>
    </message>
    <message>
        <source>Unknown composition!</source>
        <translation>Неизвестная сборка!</translation>
    </message>
    <message>
        <source>Adding item to the technical description</source>
        <translation>Добавление позиции в техническое описание</translation>
    </message>
    <message>
        <source>Set default name</source>
        <translation>Задать имя по умолчанию</translation>
    </message>
</context>
<context>
    <name>CTechnicalDescripton</name>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Техническое описание</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Добавить новую</translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation>Сгенерировать автоматически</translation>
    </message>
    <message>
        <source>Draw arrows</source>
        <translation>Рисовать стрелки</translation>
    </message>
    <message>
        <source>Use of anonymous composition</source>
        <translation>Использовать анонимные сборки</translation>
    </message>
    <message>
        <source>Use virtual compositions</source>
        <translation>Использовать виртуальные сборки</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Сравнивать параметры</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Beginning of a line style</source>
        <translation>Стиль начала линии</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>End of line style</source>
        <translation>Стиль конца линии</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Element name according to</source>
        <translation>Наименование элемента по</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Название сборки</translation>
    </message>
    <message>
        <source>Code number</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Code number Composition name</source>
        <translation>Артикул Название сборки</translation>
    </message>
    <message>
        <source>Composition name Code number</source>
        <translation>Название сборки Артикул</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
</context>
<context>
    <name>CToolList</name>
    <message>
        <source>Save as default</source>
        <translation>Сохранить по умолчанию</translation>
    </message>
</context>
<context>
    <name>CTreeWidgetCompositions</name>
    <message>
        <source>Filter...</source>
        <translation>Фильтр...</translation>
    </message>
</context>
<context>
    <name>CabinetSelector</name>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Мастер подбора шкафа</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>name</source>
        <translation>название</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Добавить выбранный</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Adding to project</source>
        <translation>Добавление в проект</translation>
    </message>
    <message>
        <source>This wizard will help you choose the right cabinet for you.
In the next steps please select appropriate parameters.</source>
        <translation>Этот мастер поможет вам подобрать подходящий шкаф.
На следующих шагах выберите соответствующие параметры.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>No open project with a 3D view to add the cabinet to.</source>
        <translation>Нет открытого проекта с 3D-видом, в который можно добавить шкаф.</translation>
    </message>
</context>
<context>
    <name>CheckMovrel</name>
    <message>
        <source>Updater</source>
        <translation>Программа обновления</translation>
    </message>
    <message>
        <source>Current version is up to date</source>
        <translation>Установленная версия актуальна</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>CommandManager</name>
    <message>
        <source>Project is published</source>
        <translation>Проект опубликован</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Любое изменение этого проекта приведёт к удалению ранее присвоенного уникального номера листа. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CommandsHistory</name>
    <message>
        <source>Command cannot be executed at this point!</source>
        <translation>В данный момент команду выполнить невозможно!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>CompBondsSetting</name>
    <message>
        <source>Composition bonds</source>
        <translation>Точки крепления сборки</translation>
    </message>
    <message>
        <source>Get all types from other bond</source>
        <translation>Взять все типы из другой точки крепления</translation>
    </message>
    <message>
        <source>Bond type</source>
        <translation>Тип крепления</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Соединено с</translation>
    </message>
    <message>
        <source>Bond type settings</source>
        <translation>Настройки типа крепления</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Точка между точками</translation>
    </message>
    <message>
        <source>Segment points</source>
        <translation>Точки отрезка</translation>
    </message>
    <message>
        <source>Selection type</source>
        <translation>Тип выбора</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Отрезки</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Плоскости</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Контрольная точка</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Центральная точка плоскости</translation>
    </message>
    <message>
        <source>Segment between control points</source>
        <translation>Отрезок между контрольными точками</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Максимальное количество соединений</translation>
    </message>
    <message>
        <source>0 = unlimited</source>
        <translation>0 = без ограничений</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Радиус соединения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>View and edit</source>
        <translation>Просмотр и редактирование</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Тип крепления</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Уровень точек крепления</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit composition bonds</source>
        <translation>Изменить точки крепления сборки</translation>
    </message>
</context>
<context>
    <name>ComplexSchemePermanent</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Шаг сетки</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Добавить схему из проекта</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Currently opened projects:</source>
        <translation>Открытые в данный момент проекты:</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Добавить новый лист</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Примеры решений</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>UNDEFINED INTERNALID: </source>
        <translation>НЕОПРЕДЕЛЁННЫЙ INTERNALID: </translation>
    </message>
    <message>
        <source>REPEATED INTERNALID!!! IN THE COMPOSITION</source>
        <translation>ПОВТОРЯЮЩИЙСЯ INTERNALID!!! В КОМПОЗИЦИИ</translation>
    </message>
    <message>
        <source>Problem with the internalID of a composition</source>
        <translation>Проблема с internalID композиции</translation>
    </message>
    <message>
        <source>A problem with the internalID of the updated composition was found. The internalID-CUID pairs of the old and the new composition do not match. </source>
        <translation>Обнаружена проблема с internalID обновлённой композиции. Пары internalID–CUID старой и новой композиции не совпадают. </translation>
    </message>
    <message>
        <source>The problem may make the projects that use these compositions work incorrectly, if the composition is a virtual composition. </source>
        <translation>Если композиция виртуальная, из-за этой проблемы проекты, использующие эти композиции, могут работать неправильно. </translation>
    </message>
    <message>
        <source>Try to assign the internalIDs automatically?</source>
        <translation>Попробовать назначить internalID автоматически?</translation>
    </message>
</context>
<context>
    <name>CompositionCutHole</name>
    <message>
        <source>Cut a hole in the %1</source>
        <translation>Вырезать отверстие в сборке %1</translation>
    </message>
    <message>
        <source>Hole settings</source>
        <translation>Настройки отверстия</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Hole type</source>
        <translation>Тип отверстия</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Параллелепипед</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Cylinder orientation</source>
        <translation>Ориентация цилиндра</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the X</source>
        <translation>Высота цилиндра параллельно оси X</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Y</source>
        <translation>Высота цилиндра параллельно оси Y</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Z</source>
        <translation>Высота цилиндра параллельно оси Z</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определена</translation>
    </message>
    <message>
        <source>Hole will be add after selecting the composition</source>
        <translation>Отверстие будет добавлено после выбора сборки</translation>
    </message>
    <message>
        <source>New holes</source>
        <translation>Новые отверстия</translation>
    </message>
    <message>
        <source>Existing holes</source>
        <translation>Существующие отверстия</translation>
    </message>
</context>
<context>
    <name>CompositionDetail</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CompositionEditProperties</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Inherited</source>
        <translation>Унаследован</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>CompositionGroup</name>
    <message>
        <source>member %1 of a group</source>
        <translation>элемент %1 группы</translation>
    </message>
</context>
<context>
    <name>CompositionResizing</name>
    <message>
        <source>Composition resizing</source>
        <translation>Изменение размера сборки</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Название сборки</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Outer radius</source>
        <translation>Внешний радиус</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Inner radius</source>
        <translation>Внутренний радиус</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
</context>
<context>
    <name>CompositionResizingZoneEdit</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Resizing zones</source>
        <translation>Зоны изменения размера</translation>
    </message>
    <message>
        <source>Zone points</source>
        <translation>Точки зоны</translation>
    </message>
    <message>
        <source>Select two points from composition</source>
        <translation>Выберите две точки сборки</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Контрольная точка</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Центральная точка плоскости</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Точка между точками</translation>
    </message>
</context>
<context>
    <name>CompositionRotate</name>
    <message>
        <source>Compositions rotate</source>
        <translation>Поворот сборок</translation>
    </message>
    <message>
        <source>Composition rotate</source>
        <translation>Поворот сборки</translation>
    </message>
    <message>
        <source>Axes of rotation</source>
        <translation>Оси поворота</translation>
    </message>
    <message>
        <source>Angle OX</source>
        <translation>Угол OX</translation>
    </message>
    <message>
        <source>Angle OY</source>
        <translation>Угол OY</translation>
    </message>
    <message>
        <source>Angle OZ</source>
        <translation>Угол OZ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
</context>
<context>
    <name>Designer3D</name>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
</context>
<context>
    <name>DesignerComplex</name>
    <message>
        <source>Complex scheme</source>
        <translation>Комплексная схема</translation>
    </message>
</context>
<context>
    <name>DesignerElectric</name>
    <message>
        <source>Electric scheme</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>DXF files (*.dxf)</source>
        <translation>Файлы DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Export to DXF</source>
        <translation>Экспортировать в DXF</translation>
    </message>
    <message>
        <source>The scheme could not be exported to %1</source>
        <translation>Не удалось экспортировать схему в %1</translation>
    </message>
</context>
<context>
    <name>DesignerExport</name>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Edit list of export composition</source>
        <translation>Изменить список экспортируемых сборок</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Электрические провода</translation>
    </message>
    <message>
        <source>Wire: %1</source>
        <translation>Провод: %1</translation>
    </message>
    <message>
        <source>Export has to be updated...</source>
        <translation>Экспорт требует обновления...</translation>
    </message>
    <message>
        <source>Project modified. Designer tables will be refreshed.</source>
        <translation>Проект изменён. Таблицы редактора будут обновлены.</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Файл CSV сохранён</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Файл CSV не сохранён!</translation>
    </message>
</context>
<context>
    <name>DesignerPrice</name>
    <message>
        <source>Valuation</source>
        <translation>Смета</translation>
    </message>
    <message>
        <source>Components to valuate</source>
        <translation>Компоненты для сметы</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Электрические провода</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Файл CSV сохранён</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Файл CSV не сохранён!</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Unit price [PLN]</source>
        <translation>Цена за единицу [PLN]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Price [PLN]</source>
        <translation>Цена [PLN]</translation>
    </message>
    <message>
        <source>Price typed in: double-click to change it</source>
        <translation>Цена введена вручную: дважды щёлкните, чтобы изменить её</translation>
    </message>
    <message>
        <source>Not in the price list: double-click to type a price</source>
        <translation>Нет в прайс-листе: дважды щёлкните, чтобы ввести цену</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Not a price: %1</source>
        <translation>Недопустимая цена: %1</translation>
    </message>
</context>
<context>
    <name>DesignerSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
</context>
<context>
    <name>DesignerSheetTool</name>
    <message>
        <source>Sheet has to be updated...</source>
        <translation>Лист требует обновления...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to refresh sheet now?</source>
        <translation>Проект изменён. Обновить лист сейчас?</translation>
    </message>
    <message>
        <source>New elements added. Sheet has to be updated...</source>
        <translation>Добавлены новые элементы. Лист требует обновления...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to add new elements to all projections?</source>
        <translation>Проект изменён. Добавить новые элементы на все виды?</translation>
    </message>
</context>
<context>
    <name>DialogDropOptions</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Number of copies of the composition</source>
        <translation>Количество копий сборки</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Добавить в проект</translation>
    </message>
</context>
<context>
    <name>DialogEditParameter</name>
    <message>
        <source>Edit composition parameter</source>
        <translation>Изменить параметр сборки</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>Model 3D</source>
        <translation>3D-модель</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Inherited:</source>
        <translation>Унаследован:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Ключ:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Set empty</source>
        <translation>Сделать пустым</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Десятичные знаки:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Metric prefixes:</source>
        <translation>Метрические приставки:</translation>
    </message>
    <message>
        <source>Base unit:</source>
        <translation>Основная единица:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Комбинация</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Название списка</translation>
    </message>
    <message>
        <source>Add value to list</source>
        <translation>Добавить значение в список</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove value from list</source>
        <translation>Удалить значение из списка</translation>
    </message>
    <message>
        <source>Add empty value to list</source>
        <translation>Добавить пустое значение в список</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пустое</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Exchangeable</source>
        <translation>Заменяемый</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Логический</translation>
    </message>
    <message>
        <source>Parameter %1 does not support the type %2</source>
        <translation>Параметр %1 не поддерживает тип %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Unknown parameter kind or modify type</source>
        <translation>Неизвестный вид параметра или тип изменения</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Key parameter: %1 already exists</source>
        <translation>Параметр с ключом %1 уже существует</translation>
    </message>
    <message>
        <source>Combination list parameter type can not be inherited!</source>
        <translation>Параметр типа «список комбинаций» не может наследоваться!</translation>
    </message>
</context>
<context>
    <name>DialogGetText</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DialogManager</name>
    <message>
        <source>Opening new toolbox tab...</source>
        <translation>Открытие новой вкладки окна инструментов...</translation>
    </message>
    <message>
        <source>Previous edition was not completed.</source>
        <translation>Предыдущее редактирование не завершено.</translation>
    </message>
    <message>
        <source>Do you want to confirm previous changes?</source>
        <translation>Подтвердить предыдущие изменения?</translation>
    </message>
</context>
<context>
    <name>DialogSolutionsSource</name>
    <message>
        <source>Choose a  solutions source</source>
        <translation>Выберите источник решений</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Сетевые ресурсы</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Локальные ресурсы</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запомнить мой выбор</translation>
    </message>
</context>
<context>
    <name>DxfImportTally</name>
    <message>
        <source>%1 3D face</source>
        <translation>%1 × 3D-грань</translation>
    </message>
    <message>
        <source>%1 3D faces</source>
        <translation>%1 × 3D-грань</translation>
    </message>
    <message>
        <source>%1 arc</source>
        <translation>%1 × дуга</translation>
    </message>
    <message>
        <source>%1 arcs</source>
        <translation>%1 × дуга</translation>
    </message>
    <message>
        <source>%1 block insert</source>
        <translation>%1 × вставка блока</translation>
    </message>
    <message>
        <source>%1 block inserts</source>
        <translation>%1 × вставка блока</translation>
    </message>
    <message>
        <source>%1 circle</source>
        <translation>%1 × окружность</translation>
    </message>
    <message>
        <source>%1 circles</source>
        <translation>%1 × окружность</translation>
    </message>
    <message>
        <source>%1 construction line</source>
        <translation>%1 × вспомогательная прямая</translation>
    </message>
    <message>
        <source>%1 construction lines</source>
        <translation>%1 × вспомогательная прямая</translation>
    </message>
    <message>
        <source>%1 dimension</source>
        <translation>%1 × размер</translation>
    </message>
    <message>
        <source>%1 dimensions</source>
        <translation>%1 × размер</translation>
    </message>
    <message>
        <source>%1 ellipse</source>
        <translation>%1 × эллипс</translation>
    </message>
    <message>
        <source>%1 ellipses</source>
        <translation>%1 × эллипс</translation>
    </message>
    <message>
        <source>%1 hatch</source>
        <translation>%1 × штриховка</translation>
    </message>
    <message>
        <source>%1 hatches</source>
        <translation>%1 × штриховка</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 × изображение</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 × изображение</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>%1 × выноска</translation>
    </message>
    <message>
        <source>%1 leaders</source>
        <translation>%1 × выноска</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 × отрезок</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 × отрезок</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 × точка</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 × точка</translation>
    </message>
    <message>
        <source>%1 polyline</source>
        <translation>%1 × полилиния</translation>
    </message>
    <message>
        <source>%1 polylines</source>
        <translation>%1 × полилиния</translation>
    </message>
    <message>
        <source>%1 ray</source>
        <translation>%1 × луч</translation>
    </message>
    <message>
        <source>%1 rays</source>
        <translation>%1 × луч</translation>
    </message>
    <message>
        <source>%1 solid</source>
        <translation>%1 × закрашенная фигура</translation>
    </message>
    <message>
        <source>%1 solids</source>
        <translation>%1 × закрашенная фигура</translation>
    </message>
    <message>
        <source>%1 spline</source>
        <translation>%1 × сплайн</translation>
    </message>
    <message>
        <source>%1 splines</source>
        <translation>%1 × сплайн</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>%1 × текст</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 × текст</translation>
    </message>
    <message>
        <source>%1 trace</source>
        <translation>%1 × полоса (TRACE)</translation>
    </message>
    <message>
        <source>%1 traces</source>
        <translation>%1 × полоса (TRACE)</translation>
    </message>
    <message>
        <source>%1 taken</source>
        <translation>принято: %1</translation>
    </message>
    <message>
        <source>%1; %2 not taken</source>
        <translation>%1; не принято: %2</translation>
    </message>
    <message>
        <source>nothing taken</source>
        <translation>ничего не принято</translation>
    </message>
    <message>
        <source>%1 %2 entity</source>
        <translation>%1 объект %2</translation>
    </message>
    <message>
        <source>%1 %2 entities</source>
        <translation>%1 объектов %2</translation>
    </message>
    <message>
        <source>%1 entity of another kind</source>
        <translation>%1 объект другого вида</translation>
    </message>
    <message>
        <source>%1 entities of other kinds</source>
        <translation>%1 объектов других видов</translation>
    </message>
</context>
<context>
    <name>ElectricArcDraw</name>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
</context>
<context>
    <name>ElectricCircleDraw</name>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
    </message>
</context>
<context>
    <name>ElectricElementLabelDraw</name>
    <message>
        <source>Edit label</source>
        <translation>Изменить надпись</translation>
    </message>
    <message>
        <source>Use %1 signs to insert parameter value (%1parameter key%1)</source>
        <translation>Используйте символы %1 для вставки значения параметра (%1ключ параметра%1)</translation>
    </message>
</context>
<context>
    <name>ElectricElementNodeDraw</name>
    <message>
        <source>Adding node to electric element</source>
        <translation>Добавление узла к электрическому элементу</translation>
    </message>
    <message>
        <source>Editing electric element node</source>
        <translation>Редактирование узла электрического элемента</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>Complex scheme node</source>
        <translation>Узел комплексной схемы</translation>
    </message>
</context>
<context>
    <name>ElectricElementSymbolEdit</name>
    <message>
        <source>Edit electrical symbol</source>
        <translation>Изменить УГО</translation>
    </message>
    <message>
        <source>Electrical symbols library:</source>
        <translation>Библиотека УГО:</translation>
    </message>
</context>
<context>
    <name>ElectricElementsLabelEdit</name>
    <message>
        <source>Electric elements font edit</source>
        <translation>Изменение шрифта электрических элементов</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
</context>
<context>
    <name>ElectricGroup</name>
    <message>
        <source>EMPTY</source>
        <translation>ПУСТО</translation>
    </message>
</context>
<context>
    <name>ElectricLineDraw</name>
    <message>
        <source>Editing segments</source>
        <translation>Редактирование отрезков</translation>
    </message>
    <message>
        <source>Drawing line segments</source>
        <translation>Рисование отрезков линии</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Замкнутая</translation>
    </message>
</context>
<context>
    <name>ElectricPermament</name>
    <message>
        <source>Grid step</source>
        <translation>Шаг сетки</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Сгенерировать электрическую схему</translation>
    </message>
    <message>
        <source>Select element or function</source>
        <translation>Выберите элемент или функцию</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>ElectricRectangleDraw</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddBlock</name>
    <message>
        <source>Electric block</source>
        <translation>Электрический блок</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Стиль линии</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddLabel</name>
    <message>
        <source>Electric scheme label</source>
        <translation>Надпись электрической схемы</translation>
    </message>
    <message>
        <source>Edit electric scheme label</source>
        <translation>Изменить надпись электрической схемы</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddWire</name>
    <message>
        <source>Add wire</source>
        <translation>Добавить провод</translation>
    </message>
    <message>
        <source>Edit wire</source>
        <translation>Изменить провод</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Veins count</source>
        <translation>Количество жил</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add electric wire</source>
        <translation>Добавить электрический провод</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeParser</name>
    <message>
        <source>Names conflict. Current name: </source>
        <translation>Конфликт имён. Текущее имя: </translation>
    </message>
    <message>
        <source> New posible name: </source>
        <translation> Новое возможное имя: </translation>
    </message>
    <message>
        <source>Do you wish to leave current name?</source>
        <translation>Оставить текущее имя?</translation>
    </message>
    <message>
        <source>Names conflict</source>
        <translation>Конфликт имён</translation>
    </message>
    <message>
        <source>Names conflict occured</source>
        <translation>Возник конфликт имён</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> И </translation>
    </message>
</context>
<context>
    <name>ErrorRaportDialog</name>
    <message>
        <source>Sending errors report...</source>
        <translation>Отправка отчёта об ошибке...</translation>
    </message>
    <message>
        <source>Current session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull. </source>
        <translation>Текущий сеанс завершился с ошибкой. Отправьте, пожалуйста, этот отчёт об ошибке, чтобы помочь нам улучшить программу. Ваши личные данные, такие как содержимое проектов, адрес или контактные данные, отправлены не будут.

Добавьте также комментарий с дополнительными сведениями, которые, по вашему мнению, могут быть полезны. </translation>
    </message>
    <message>
        <source>Example: How to reproduce exception</source>
        <translation>Пример: как воспроизвести исключение</translation>
    </message>
    <message>
        <source>Comments (for example: how do this error appears)</source>
        <translation>Комментарий (например: при каких действиях возникает эта ошибка)</translation>
    </message>
    <message>
        <source>Show contents of the report</source>
        <translation>Показать содержимое отчёта</translation>
    </message>
    <message>
        <source>Thank You For Your Error Report!</source>
        <translation>Спасибо за отчёт об ошибке!</translation>
    </message>
    <message>
        <source>We have received your error report and will correct the error as soon as possible.</source>
        <translation>Мы получили ваш отчёт об ошибке и исправим ошибку как можно скорее.</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Перезапустить программу</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Previous session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull.</source>
        <translation>Предыдущий сеанс завершился с ошибкой. Отправьте, пожалуйста, этот отчёт об ошибке, чтобы помочь нам улучшить программу. Ваши личные данные, такие как содержимое проектов, адрес или контактные данные, отправлены не будут.

Добавьте также комментарий с дополнительными сведениями, которые, по вашему мнению, могут быть полезны.</translation>
    </message>
    <message>
        <source>Your error report cannot be sent at this moment.</source>
        <translation>Сейчас невозможно отправить ваш отчёт об ошибке.</translation>
    </message>
    <message>
        <source>We have received your error report. This error has been already fixed in version %1.</source>
        <translation>Мы получили ваш отчёт об ошибке. Эта ошибка уже исправлена в версии %1.</translation>
    </message>
    <message>
        <source>Restart program?</source>
        <translation>Перезапустить программу?</translation>
    </message>
    <message>
        <source>Do you want to restart application now?</source>
        <translation>Перезапустить программу сейчас?</translation>
    </message>
</context>
<context>
    <name>ExchangeCompositions</name>
    <message>
        <source>Selected compositions</source>
        <translation>Выбранные сборки</translation>
    </message>
    <message>
        <source>Parameter value change</source>
        <translation>Изменение значения параметра</translation>
    </message>
    <message>
        <source>This action may remove an item from electric group.
Do you want to continue?</source>
        <translation>Это действие может удалить элемент из электрической группы.
Продолжить?</translation>
    </message>
    <message>
        <source>Update to latest versions</source>
        <translation>Обновить до последних версий</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Изменить свойства</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export to file...</source>
        <translation>Экспорт в файл...</translation>
    </message>
    <message>
        <source>Output file format:</source>
        <translation>Формат выходного файла:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Цветовой режим:</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Имя выходного файла:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Image JPG</source>
        <translation>Изображение JPG</translation>
    </message>
    <message>
        <source>Image PNG</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>Export electric scheme</source>
        <translation>Экспортировать электрическую схему</translation>
    </message>
    <message>
        <source>Export complex scheme</source>
        <translation>Экспортировать комплексную схему</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Экспортировать лист</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Экспортировать таблицу</translation>
    </message>
    <message>
        <source>Export price</source>
        <translation>Экспортировать смету</translation>
    </message>
    <message>
        <source>Save output file path</source>
        <translation>Сохранить путь к выходному файлу</translation>
    </message>
    <message>
        <source>The filename %1 already exists. Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Directory %1 doesn&apos;t exist! Change destination path</source>
        <translation>Папка %1 не существует! Измените путь назначения</translation>
    </message>
    <message>
        <source>Export to file %1 error!</source>
        <translation>Ошибка экспорта в файл %1!</translation>
    </message>
    <message>
        <source>Export to file %1 started</source>
        <translation>Начат экспорт в файл %1</translation>
    </message>
    <message>
        <source>Export to file %1 finished successfully</source>
        <translation>Экспорт в файл %1 успешно завершён</translation>
    </message>
</context>
<context>
    <name>ExportPermanent</name>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Add new column</source>
        <translation>Добавить новый столбец</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Удалить столбец</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Группировать сборки</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Порядковые номера</translation>
    </message>
    <message>
        <source>User column</source>
        <translation>Пользовательский столбец</translation>
    </message>
</context>
<context>
    <name>FileExplorer</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Parent dir</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Projects folder</source>
        <translation>Папка проектов</translation>
    </message>
    <message>
        <source>Increase icon size</source>
        <translation>Увеличить значки</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Decrease icon size</source>
        <translation>Уменьшить значки</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Set as default projects folder</source>
        <translation>Сделать папкой проектов по умолчанию</translation>
    </message>
    <message>
        <source>Set as default compositions folder</source>
        <translation>Сделать папкой сборок по умолчанию</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Открыть сборку</translation>
    </message>
    <message>
        <source>Compositions folder</source>
        <translation>Папка сборок</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>%1 already exists. 
Do you want to replace it?</source>
        <translation>%1 уже существует. 
Заменить его?</translation>
    </message>
</context>
<context>
    <name>FrameProgramStart</name>
    <message>
        <source>RUNNING APPLICATION</source>
        <translation>ЗАПУСК ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>2.0.1801</source>
        <translation>2.0.1801</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>ZOK2 running...</source>
        <translation>Запуск ZOK2...</translation>
    </message>
</context>
<context>
    <name>FrameProgress</name>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
</context>
<context>
    <name>GetElectricSymbolDialog</name>
    <message>
        <source>Add electric symbol for new composition</source>
        <translation>Добавить УГО для новой сборки</translation>
    </message>
    <message>
        <source>Choose electric symbol for new composition from internal compositions:</source>
        <translation>Выберите УГО для новой сборки из внутренних сборок:</translation>
    </message>
    <message>
        <source>Show all symbols</source>
        <translation>Показать все УГО</translation>
    </message>
</context>
<context>
    <name>LibrariesExplorer</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Аксессуары</translation>
    </message>
    <message>
        <source>Cabinets</source>
        <translation>Шкафы</translation>
    </message>
    <message>
        <source>Electrical equipment</source>
        <translation>Электрооборудование</translation>
    </message>
    <message>
        <source>Electrical symbols</source>
        <translation>УГО</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Личная библиотека</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Loading library %1</source>
        <translation>Загрузка библиотеки %1</translation>
    </message>
    <message>
        <source>Library version %1 is not supporting. Please update the program and try again.</source>
        <translation>Версия библиотеки %1 не поддерживается. Обновите программу и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot load one of the internal component of:</source>
        <translation>Не удалось загрузить один из внутренних компонентов:</translation>
    </message>
    <message>
        <source>Please try to update the program</source>
        <translation>Попробуйте обновить программу</translation>
    </message>
    <message>
        <source>Program version is older than version of currently loaded composition</source>
        <translation>Версия программы старше версии загружаемой сборки</translation>
    </message>
    <message>
        <source>Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update</source>
        <translation>Количество недоступных изображений: %1! Возможно, ваши библиотеки повреждены... :( Попробуйте обновить программу</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Файл %1 превысил бы %2 байт.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Library file %1 was saved in a newer version. Some data may be not supported. Do you want to load this library?</source>
        <translation>Файл библиотеки %1 был сохранён в более новой версии. Некоторые данные могут не поддерживаться. Загрузить эту библиотеку?</translation>
    </message>
    <message>
        <source>Library not loaded: %1.
(File was saved in a newer version. Some data may be lost)</source>
        <translation>Библиотека не загружена: %1.
(Файл был сохранён в более новой версии. Некоторые данные могут быть потеряны)</translation>
    </message>
    <message>
        <source>There was a problem during loading library from: %1. Please update the program and try again.</source>
        <translation>При загрузке библиотеки из %1 возникла проблема. Обновите программу и повторите попытку.</translation>
    </message>
    <message>
        <source>frame %1 is cut short</source>
        <translation>кадр %1 обрезан</translation>
    </message>
    <message>
        <source>frame %1 cannot be decompressed: %2</source>
        <translation>не удалось распаковать кадр %1: %2</translation>
    </message>
    <message>
        <source>Library file %1 is damaged: %2</source>
        <translation>Файл библиотеки %1 повреждён: %2</translation>
    </message>
    <message>
        <source>The signature of library file %1 does not match its data.</source>
        <translation>Подпись файла библиотеки %1 не соответствует его данным.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>Error while loading libraries. Two or more libraries have the same library key. Latest library loaded.</source>
        <translation>Ошибка при загрузке библиотек. У двух или более библиотек одинаковый ключ. Загружена последняя библиотека.</translation>
    </message>
    <message>
        <source>Dependencies error. Cannot find library required by composition. Composition will not be loaded.</source>
        <translation>Ошибка зависимостей. Не найдена библиотека, необходимая для сборки. Сборка не будет загружена.</translation>
    </message>
    <message>
        <source>Dependencies error. Library version less then required by composition. Trying to load composition from old library.</source>
        <translation>Ошибка зависимостей. Версия библиотеки ниже, чем требуется для сборки. Попытка загрузить сборку из старой библиотеки.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find required library.</source>
        <comment>Failed to load composition. Cannot find required library.</comment>
        <translation>Не удалось загрузить сборку. Не найдена необходимая библиотека.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find composition in this database.</source>
        <comment>Failed to load composition. Cannot find composition in this database.</comment>
        <translation>Не удалось загрузить сборку. Сборка не найдена в этой базе данных.</translation>
    </message>
    <message>
        <source>Bond definition file is not loaded</source>
        <translation>Файл определений точек крепления не загружен</translation>
    </message>
    <message>
        <source>Loading libraries info</source>
        <translation>Загрузка сведений о библиотеках</translation>
    </message>
    <message>
        <source>Loading electric symbols</source>
        <translation>Загрузка УГО</translation>
    </message>
    <message>
        <source>Failed to load electric symbols. Try to update the program: </source>
        <translation>Не удалось загрузить УГО. Попробуйте обновить программу: </translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Level up</source>
        <translation>На уровень вверх</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Личная библиотека</translation>
    </message>
</context>
<context>
    <name>LibrarySymbols</name>
    <message>
        <source>Dependencies error. Cannot find electric symbol. Please try to update the program</source>
        <translation>Ошибка зависимостей. УГО не найдено. Попробуйте обновить программу</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerTree</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerWidget</name>
    <message>
        <source>Filter...</source>
        <translation>Фильтр...</translation>
    </message>
</context>
<context>
    <name>LineEditClear</name>
    <message>
        <source>Option</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Артикул</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>LocalSolutionsExplorerDatabase</name>
    <message>
        <source>Solutions explorer</source>
        <translation>Обозреватель решений</translation>
    </message>
    <message>
        <source>Solution database cannot be opened! %1</source>
        <translation>Не удаётся открыть базу данных решений! %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New project...</source>
        <translation>Новый проект...</translation>
    </message>
    <message>
        <source>Last opened ...</source>
        <translation>Последние открытые ...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Проекция</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Добавить схему из проекта</translation>
    </message>
    <message>
        <source>Open electric scheme from project file</source>
        <translation>Открыть электрическую схему из файла проекта</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Add operation</source>
        <translation>Добавить операцию</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Find in electric scheme</source>
        <translation>Найти на электрической схеме</translation>
    </message>
    <message>
        <source>Composition group</source>
        <translation>Группа сборок</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Sketchbook</source>
        <translation>Эскиз</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Electric wire</source>
        <translation>Электрический провод</translation>
    </message>
    <message>
        <source>Electric element</source>
        <translation>Электрический элемент</translation>
    </message>
    <message>
        <source>Electric element node</source>
        <translation>Узел электрического элемента</translation>
    </message>
    <message>
        <source>Electric group</source>
        <translation>Электрическая группа</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>Add electrical symbol</source>
        <translation>Добавить УГО</translation>
    </message>
    <message>
        <source>Switchgear scheme</source>
        <translation>Схема распределительного устройства</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Точка крепления</translation>
    </message>
    <message>
        <source>Sheet element</source>
        <translation>Элемент листа</translation>
    </message>
    <message>
        <source>Model 3D projection</source>
        <translation>Вид 3D-модели</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Расположить</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Align to element</source>
        <translation>Выровнять по элементу</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Scene element</source>
        <translation>Элемент сцены</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Страница 1</translation>
    </message>
    <message>
        <source>Hide composition preview</source>
        <translation>Скрыть предпросмотр сборки</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Окно инструментов</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Model operations</source>
        <translation>Операции с моделью</translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation>Точки крепления</translation>
    </message>
    <message>
        <source>Scene mode</source>
        <translation>Режим сцены</translation>
    </message>
    <message>
        <source>Objects position</source>
        <translation>Положение объектов</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Закрыть проект</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New switchboard project</source>
        <translation>Новый проект распределительного щита</translation>
    </message>
    <message>
        <source>New complex scheme project</source>
        <translation>Новый проект комплексной схемы</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Привязка к сетке</translation>
    </message>
    <message>
        <source>Show all compositions</source>
        <translation>Показать все сборки</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Скрыть фасады</translation>
    </message>
    <message>
        <source>Next project tab</source>
        <translation>Следующая вкладка проекта</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous project tab</source>
        <translation>Предыдущая вкладка проекта</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backtab</source>
        <translation>Ctrl+Shift+Backtab</translation>
    </message>
    <message>
        <source>Next designer</source>
        <translation>Следующий редактор</translation>
    </message>
    <message>
        <source>Previous designer</source>
        <translation>Предыдущий редактор</translation>
    </message>
    <message>
        <source>Show files</source>
        <translation>Показать файлы</translation>
    </message>
    <message>
        <source>Show libraries</source>
        <translation>Показать библиотеки</translation>
    </message>
    <message>
        <source>Show project tree</source>
        <translation>Показать дерево проекта</translation>
    </message>
    <message>
        <source>Show information</source>
        <translation>Показать информацию</translation>
    </message>
    <message>
        <source>Show toolbox</source>
        <translation>Показать окно инструментов</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>Isometric mirror</source>
        <translation>Изометрия зеркальная</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Диметрия</translation>
    </message>
    <message>
        <source>Dimetric mirror</source>
        <translation>Диметрия зеркальная</translation>
    </message>
    <message>
        <source>Edit private library</source>
        <translation>Изменить личную библиотеку</translation>
    </message>
    <message>
        <source>Collapse current tree</source>
        <translation>Свернуть текущее дерево</translation>
    </message>
    <message>
        <source>Collapse all trees</source>
        <translation>Свернуть все деревья</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Название сборки</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Добавить в проект</translation>
    </message>
    <message>
        <source>Add to project...</source>
        <translation>Добавить в проект...</translation>
    </message>
    <message>
        <source>Add new composition</source>
        <translation>Добавить новую сборку</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Открыть сборку</translation>
    </message>
    <message>
        <source>Update to latest version</source>
        <translation>Обновить до последней версии</translation>
    </message>
    <message>
        <source>Update electrical symbols to latest versions</source>
        <translation>Обновить УГО до последних версий</translation>
    </message>
    <message>
        <source>Complex project updating</source>
        <translation>Обновление комплексного проекта</translation>
    </message>
    <message>
        <source>Add new electric scheme</source>
        <translation>Добавить новую электрическую схему</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Добавить новый лист</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Добавить новую таблицу</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Добавить новую смету</translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation>Переименование проекта</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create recipe</source>
        <translation>Создать рецептуру</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Мастер подбора шкафа</translation>
    </message>
    <message>
        <source>Work with modelview 3D</source>
        <translation>Работать с 3D-видом модели</translation>
    </message>
    <message>
        <source>Open switchgear project</source>
        <translation>Открыть проект распределительного устройства</translation>
    </message>
    <message>
        <source>Apply operations</source>
        <translation>Применить операции</translation>
    </message>
    <message>
        <source>Model properties</source>
        <translation>Свойства модели</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>Выдавливание</translation>
    </message>
    <message>
        <source>Paste into composition</source>
        <translation>Вставить в сборку</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Найти сборку</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Новая сборка</translation>
    </message>
    <message>
        <source>From file...</source>
        <translation>Из файла...</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Новая модель</translation>
    </message>
    <message>
        <source>Electric representation</source>
        <translation>Электрическое представление</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Вырезать отверстие</translation>
    </message>
    <message>
        <source>Pull out from the library</source>
        <translation>Отвязать от библиотеки</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Y</source>
        <translation>Ctrl+Shift+Y</translation>
    </message>
    <message>
        <source>Set as base</source>
        <translation>Сделать базовым</translation>
    </message>
    <message>
        <source>Add to private library</source>
        <translation>Добавить в личную библиотеку</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Save composition</source>
        <translation>Сохранить сборку</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Set resizing zones</source>
        <translation>Задать зоны изменения размера</translation>
    </message>
    <message>
        <source>Set bonds</source>
        <translation>Задать точки крепления</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Set properties</source>
        <translation>Задать свойства</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Сбросить и заблокировать преобразования</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Применить текущие преобразования окончательно</translation>
    </message>
    <message>
        <source>Operation  edit</source>
        <translation>Редактирование операции</translation>
    </message>
    <message>
        <source>Sketch edit</source>
        <translation>Редактирование эскиза</translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation>Редактирование надписи</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Group electric elements</source>
        <translation>Сгруппировать электрические элементы</translation>
    </message>
    <message>
        <source>Hide electric element</source>
        <translation>Скрыть электрический элемент</translation>
    </message>
    <message>
        <source>New scheme from selection</source>
        <translation>Новая схема из выделенного</translation>
    </message>
    <message>
        <source>Find in 3D view</source>
        <translation>Найти в 3D-виде</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Set custom font</source>
        <translation>Задать свой шрифт</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Apply rotation permanent</source>
        <translation>Применить поворот окончательно</translation>
    </message>
    <message>
        <source>Add connection</source>
        <translation>Добавить соединение</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить надпись</translation>
    </message>
    <message>
        <source>Remove electric representation</source>
        <translation>Удалить электрическое представление</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Отвязать УГО от библиотеки</translation>
    </message>
    <message>
        <source>Assign the symbol from the library</source>
        <translation>Назначить УГО из библиотеки</translation>
    </message>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Разгруппировать электрические элементы</translation>
    </message>
    <message>
        <source>Add new electric element</source>
        <translation>Добавить новый электрический элемент</translation>
    </message>
    <message>
        <source>Add wire</source>
        <translation>Добавить провод</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Merge nodes</source>
        <translation>Объединить узлы</translation>
    </message>
    <message>
        <source>Unmerge nodes</source>
        <translation>Разъединить узлы</translation>
    </message>
    <message>
        <source>Disconnect element</source>
        <translation>Отсоединить элемент</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Выровнять по сетке</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Сгенерировать электрическую схему</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Перпендикулярность</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Параллельность</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Фиксация</translation>
    </message>
    <message>
        <source>Edit sheet element</source>
        <translation>Изменить элемент листа</translation>
    </message>
    <message>
        <source>Show on all pages</source>
        <translation>Показать на всех страницах</translation>
    </message>
    <message>
        <source>Export 1:1</source>
        <translation>Экспортировать 1:1</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Импортировать схему...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Изображение...</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Вставить изображение из файла</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Изображение 3D-модели</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Вставить изображение из 3D-редактора</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Простановка размеров</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Техническое описание</translation>
    </message>
    <message>
        <source>Add project QR code</source>
        <translation>Добавить QR-код проекта</translation>
    </message>
    <message>
        <source>Adding project site qr code</source>
        <translation>Добавление QR-кода страницы проекта</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Сохранить как шаблон</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Update publication</source>
        <translation>Обновить публикацию</translation>
    </message>
    <message>
        <source>Edit publication</source>
        <translation>Изменить публикацию</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Добавить новую</translation>
    </message>
    <message>
        <source>Remove current</source>
        <translation>Удалить текущую</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Go to last</source>
        <translation>Перейти к последней</translation>
    </message>
    <message>
        <source>Go to first</source>
        <translation>Перейти к первой</translation>
    </message>
    <message>
        <source>Object translate</source>
        <translation>Перемещение объекта</translation>
    </message>
    <message>
        <source>Scene rotation</source>
        <translation>Поворот сцены</translation>
    </message>
    <message>
        <source>Scene translate</source>
        <translation>Перемещение сцены</translation>
    </message>
    <message>
        <source>Block X</source>
        <translation>Заблокировать X</translation>
    </message>
    <message>
        <source>Block Y</source>
        <translation>Заблокировать Y</translation>
    </message>
    <message>
        <source>Block Z</source>
        <translation>Заблокировать Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Disable bonds snapping</source>
        <translation>Отключить привязку к точкам крепления</translation>
    </message>
    <message>
        <source>Arrange horizontally - center</source>
        <translation>Расположить по горизонтали — по центру</translation>
    </message>
    <message>
        <source>Arrange selected elements on horizontal axis</source>
        <translation>Расположить выбранные элементы по горизонтальной оси</translation>
    </message>
    <message>
        <source>Arrange horizontally - equal interspace</source>
        <translation>Расположить по горизонтали — с равными интервалами</translation>
    </message>
    <message>
        <source>Arrange horizontally - left</source>
        <translation>Расположить по горизонтали — по левому краю</translation>
    </message>
    <message>
        <source>Arrange horizontally - right</source>
        <translation>Расположить по горизонтали — по правому краю</translation>
    </message>
    <message>
        <source>Arrange vertically - center</source>
        <translation>Расположить по вертикали — по центру</translation>
    </message>
    <message>
        <source>Arrange selected elements on vertical axis</source>
        <translation>Расположить выбранные элементы по вертикальной оси</translation>
    </message>
    <message>
        <source>Arrange vertically - equal interspace</source>
        <translation>Расположить по вертикали — с равными интервалами</translation>
    </message>
    <message>
        <source>Arrange vertically - top</source>
        <translation>Расположить по вертикали — по верхнему краю</translation>
    </message>
    <message>
        <source>Arrange vertically - bottom</source>
        <translation>Расположить по вертикали — по нижнему краю</translation>
    </message>
    <message>
        <source>Arrange along Z - center</source>
        <translation>Расположить вдоль Z — по центру</translation>
    </message>
    <message>
        <source>Arrange along Z - equal interspace</source>
        <translation>Расположить вдоль Z — с равными интервалами</translation>
    </message>
    <message>
        <source>Arrange along Z - front</source>
        <translation>Расположить вдоль Z — спереди</translation>
    </message>
    <message>
        <source>Arrange along Z - back</source>
        <translation>Расположить вдоль Z — сзади</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Выровнять по горизонтали</translation>
    </message>
    <message>
        <source>Align selected elements to horizontal axis</source>
        <translation>Выровнять выбранные элементы по горизонтальной оси</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Выровнять по вертикали</translation>
    </message>
    <message>
        <source>Align selected elements to vertical axis</source>
        <translation>Выровнять выбранные элементы по вертикальной оси</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>Выровнять по глубине</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Выровнять по переднему краю</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Выровнять по заднему краю</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Выровнять по левому элементу</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Выровнять по правому элементу</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Выровнять по верхнему элементу</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Выровнять по нижнему элементу</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Выровнять по переднему элементу</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Выровнять по заднему элементу</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Показать файл журнала</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Примеры решений</translation>
    </message>
    <message>
        <source>Sheet templates manager</source>
        <translation>Диспетчер шаблонов листов</translation>
    </message>
    <message>
        <source>Welcome screen</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Figure edit</source>
        <translation>Редактирование фигуры</translation>
    </message>
    <message>
        <source>Composition properties</source>
        <translation>Свойства сборки</translation>
    </message>
    <message>
        <source>Electric element properties</source>
        <translation>Свойства электрического элемента</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Scheme 1</source>
        <translation>Схема 1</translation>
    </message>
    <message>
        <source>Load image from file...</source>
        <translation>Загрузить изображение из файла...</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>2D X</source>
        <translation>2D X</translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation>2D Y</translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation>Сгенерировать автоматически</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Export</source>
        <translation>Печать &amp;&amp; экспорт</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Показывать скрытые точки и линии</translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation>Найти похожие</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Создание нового проекта</translation>
    </message>
    <message>
        <source>Creating new project...</source>
        <translation>Создание нового проекта...</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1)</source>
        <translation>Файлы проектов ZOK (*%1)</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1 *%2)</source>
        <translation>Файлы проектов ZOK (*%1 *%2)</translation>
    </message>
    <message>
        <source>Open project ...</source>
        <translation>Открыть проект ...</translation>
    </message>
    <message>
        <source>Unknown project file extension!</source>
        <translation>Неизвестное расширение файла проекта!</translation>
    </message>
    <message>
        <source>Project is already opened. Do you want to reload it (it will cause data loss on unsaved changes)</source>
        <translation>Проект уже открыт. Загрузить его заново (несохранённые изменения будут потеряны)?</translation>
    </message>
    <message>
        <source>Open project %1</source>
        <translation>Открыть проект %1</translation>
    </message>
    <message>
        <source>Project can not be opened, try to update the program.</source>
        <translation>Не удаётся открыть проект, попробуйте обновить программу.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Closing ZOK2...</source>
        <translation>Закрытие ZOK2...</translation>
    </message>
    <message>
        <source>Application is currently executing tasks. Do you want to break all tasks and force to quit?</source>
        <translation>Программа сейчас выполняет задачи. Прервать все задачи и принудительно завершить работу?</translation>
    </message>
    <message>
        <source>The project: &quot;%1&quot; has been modified since the last save.</source>
        <translation>Проект «%1» был изменён после последнего сохранения.</translation>
    </message>
    <message>
        <source>Do you want to save now?</source>
        <translation>Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Do you want to quit now?</source>
        <translation>Завершить работу сейчас?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>No project is selected!</source>
        <translation>Проект не выбран!</translation>
    </message>
    <message>
        <source>ZOK Project files </source>
        <translation>Файлы проектов ZOK </translation>
    </message>
    <message>
        <source>Renaming project</source>
        <translation>Переименование проекта</translation>
    </message>
    <message>
        <source>Current project name is &quot;%1&quot;. Do you want set name &quot;%2&quot;?</source>
        <translation>Текущее имя проекта — «%1». Задать имя «%2»?</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Project is not saved!
%1</source>
        <translation>Проект не сохранён!
%1</translation>
    </message>
    <message>
        <source>Saving project file: %1</source>
        <translation>Сохранение файла проекта: %1</translation>
    </message>
    <message>
        <source>Writing the file &quot;%1&quot; did not end within %2 s.</source>
        <translation>Запись файла «%1» не завершилась в течение %2 с.</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Ошибка записи 3D-изображения</translation>
    </message>
    <message>
        <source>No composition is selected!</source>
        <translation>Сборка не выбрана!</translation>
    </message>
    <message>
        <source>ZOK Composition files </source>
        <translation>Файлы сборок ZOK </translation>
    </message>
    <message>
        <source>Composition is not saved!
%1</source>
        <translation>Сборка не сохранена!
%1</translation>
    </message>
    <message>
        <source>Composition saved: %1</source>
        <translation>Сборка сохранена: %1</translation>
    </message>
    <message>
        <source>Save sheet template ...</source>
        <translation>Сохранить шаблон листа ...</translation>
    </message>
    <message>
        <source>Template is not saved!
%1</source>
        <translation>Шаблон не сохранён!
%1</translation>
    </message>
    <message>
        <source>Open template ...</source>
        <translation>Открыть шаблон ...</translation>
    </message>
    <message>
        <source>Open template %1</source>
        <translation>Открыть шаблон %1</translation>
    </message>
    <message>
        <source>Template can not be opened, try to update the program.</source>
        <translation>Не удаётся открыть шаблон, попробуйте обновить программу.</translation>
    </message>
    <message>
        <source>An error occurred during loading composition from library. Do you still want to add this composition into project?</source>
        <translation>При загрузке сборки из библиотеки произошла ошибка. Всё равно добавить эту сборку в проект?</translation>
    </message>
    <message>
        <source>Error message: %1</source>
        <translation>Сообщение об ошибке: %1</translation>
    </message>
    <message>
        <source>Loading composition from library</source>
        <translation>Загрузка сборки из библиотеки</translation>
    </message>
    <message>
        <source>Open composition ...</source>
        <translation>Открыть сборку ...</translation>
    </message>
    <message>
        <source>Unknown composition file extension!</source>
        <translation>Неизвестное расширение файла сборки!</translation>
    </message>
    <message>
        <source>Unknown composition group file extension!</source>
        <translation>Неизвестное расширение файла группы сборок!</translation>
    </message>
    <message>
        <source>Can not open composition group file!</source>
        <translation>Не удаётся открыть файл группы сборок!</translation>
    </message>
    <message>
        <source>Loading libraries...</source>
        <translation>Загрузка библиотек...</translation>
    </message>
    <message>
        <source>Loading of libraries</source>
        <translation>Загрузка библиотек</translation>
    </message>
    <message>
        <source>Encountered issues: </source>
        <translation>Обнаруженные проблемы: </translation>
    </message>
    <message>
        <source>Creating interface...</source>
        <translation>Создание интерфейса...</translation>
    </message>
    <message>
        <source>Creating libraries tree...</source>
        <translation>Создание дерева библиотек...</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Project is published</source>
        <translation>Проект опубликован</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Любое изменение этого проекта приведёт к удалению ранее присвоенного уникального номера листа. Продолжить?</translation>
    </message>
    <message>
        <source>Creating new composition from selected</source>
        <translation>Создание новой сборки из выбранных</translation>
    </message>
    <message>
        <source>Do you want to set electric symbol for new composition?</source>
        <translation>Назначить УГО для новой сборки?</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запомнить мой выбор</translation>
    </message>
    <message>
        <source>Electrical symbol is empty.</source>
        <translation>УГО пустое.</translation>
    </message>
    <message>
        <source>This composition doesn&apos;t contain electric symbol</source>
        <translation>Эта сборка не содержит УГО</translation>
    </message>
    <message>
        <source>No composition is selected.</source>
        <translation>Сборка не выбрана.</translation>
    </message>
    <message>
        <source>No composition is selected</source>
        <translation>Сборка не выбрана</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>Модель не выбрана</translation>
    </message>
    <message>
        <source>Failure loading composition!</source>
        <translation>Ошибка загрузки сборки!</translation>
    </message>
    <message>
        <source>Electrical symbol can not be added to this electric wire</source>
        <translation>К этому электрическому проводу нельзя добавить УГО</translation>
    </message>
    <message>
        <source>Composition can not be added because no project selected :-( Select project tab first</source>
        <translation>Невозможно добавить сборку, так как не выбран проект :-( Сначала выберите вкладку проекта</translation>
    </message>
    <message>
        <source>Suitable composition is not selected</source>
        <translation>Подходящая сборка не выбрана</translation>
    </message>
    <message>
        <source>Closing project...</source>
        <translation>Закрытие проекта...</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Закрыть сейчас?</translation>
    </message>
    <message>
        <source>This operation is disallowed in edit mode</source>
        <translation>Эта операция недопустима в режиме редактирования</translation>
    </message>
    <message>
        <source>Disallowed operation</source>
        <translation>Недопустимая операция</translation>
    </message>
    <message>
        <source>Remove models</source>
        <translation>Удалить модели</translation>
    </message>
    <message>
        <source>Remove components</source>
        <translation>Удалить компоненты</translation>
    </message>
    <message>
        <source>Electric wire cannot be removed</source>
        <translation>Невозможно удалить электрический провод</translation>
    </message>
    <message>
        <source>Electric Model</source>
        <translation>Электрическая модель</translation>
    </message>
    <message>
        <source>Composition is not selected!</source>
        <translation>Сборка не выбрана!</translation>
    </message>
    <message>
        <source>Composition group is not selected!</source>
        <translation>Группа сборок не выбрана!</translation>
    </message>
    <message>
        <source>Electric element is not selected!</source>
        <translation>Электрический элемент не выбран!</translation>
    </message>
    <message>
        <source>Compositions are not selected!</source>
        <translation>Сборки не выбраны!</translation>
    </message>
    <message>
        <source>Composition groups are not selected!</source>
        <translation>Группы сборок не выбраны!</translation>
    </message>
    <message>
        <source>Use electrical symbol for end</source>
        <translation>Использовать УГО для конца</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Электрические</translation>
    </message>
    <message>
        <source>Electric figure</source>
        <translation>Электрическая фигура</translation>
    </message>
    <message>
        <source>File %1 contain complex project!</source>
        <translation>Файл %1 содержит комплексный проект!</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t contain switchgear project.</source>
        <translation>Файл %1 не содержит проект распределительного устройства.</translation>
    </message>
    <message>
        <source>Project has changed</source>
        <translation>Проект изменён</translation>
    </message>
    <message>
        <source>Project has changed. Do you want to save changes?</source>
        <translation>Проект изменён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Project %1 has no electric scheme to place.</source>
        <translation>В проекте %1 нет электрической схемы для размещения.</translation>
    </message>
    <message>
        <source>Select project electric scheme</source>
        <translation>Выберите электрическую схему проекта</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to complex project!</source>
        <translation>В комплексный проект можно добавить только проект распределительного устройства!</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to sheet!</source>
        <translation>На лист можно добавить только проект распределительного устройства!</translation>
    </message>
    <message>
        <source>Select complex scheme project</source>
        <translation>Выберите проект комплексной схемы</translation>
    </message>
    <message>
        <source>Compositions group</source>
        <translation>Группа сборок</translation>
    </message>
    <message>
        <source>Do you want to group electric symbols on elektric scheme?</source>
        <translation>Сгруппировать УГО на электрической схеме?</translation>
    </message>
    <message>
        <source>Select one composition</source>
        <translation>Выберите одну сборку</translation>
    </message>
    <message>
        <source>Holes detected</source>
        <translation>Обнаружены отверстия</translation>
    </message>
    <message>
        <source>Cannot resize composition containing holes. Do you want to remove all holes and continue resizing?</source>
        <translation>Невозможно изменить размер сборки, содержащей отверстия. Удалить все отверстия и продолжить изменение размера?</translation>
    </message>
    <message>
        <source>Edit composition properties</source>
        <translation>Изменить свойства сборки</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Личная библиотека</translation>
    </message>
    <message>
        <source>%1: Electric element is not selected</source>
        <translation>%1: электрический элемент не выбран</translation>
    </message>
    <message>
        <source>New cylinder</source>
        <translation>Новый цилиндр</translation>
    </message>
    <message>
        <source>Electric label is not selected</source>
        <translation>Электрическая надпись не выбрана</translation>
    </message>
    <message>
        <source>Electric elements are not selected</source>
        <translation>Электрические элементы не выбраны</translation>
    </message>
    <message>
        <source>Cannot find 3d representation of selected electric element</source>
        <translation>Не найдено 3D-представление выбранного электрического элемента</translation>
    </message>
    <message>
        <source>Electric element is not selected</source>
        <translation>Электрический элемент не выбран</translation>
    </message>
    <message>
        <source>Electric element node is not selected!</source>
        <translation>Узел электрического элемента не выбран!</translation>
    </message>
    <message>
        <source>Electric wire is not selected</source>
        <translation>Электрический провод не выбран</translation>
    </message>
    <message>
        <source>No node is selected!</source>
        <translation>Узел не выбран!</translation>
    </message>
    <message>
        <source>Nodes can not be merged!</source>
        <translation>Невозможно объединить узлы!</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Новый блок</translation>
    </message>
    <message>
        <source>Create sheet designer before printing</source>
        <translation>Перед печатью создайте редактор листа</translation>
    </message>
    <message>
        <source>Select sheet designer before printing</source>
        <translation>Перед печатью выберите редактор листа</translation>
    </message>
    <message>
        <source>Create sheet or table designer before export</source>
        <translation>Перед экспортом создайте редактор листа или таблицы</translation>
    </message>
    <message>
        <source>Select sheet or table designer before export</source>
        <translation>Перед экспортом выберите редактор листа или таблицы</translation>
    </message>
    <message>
        <source>Cannot create recipe</source>
        <translation>Невозможно создать рецептуру</translation>
    </message>
    <message>
        <source>The project is not published. Cannot create recipe.</source>
        <translation>Проект не опубликован. Невозможно создать рецептуру.</translation>
    </message>
    <message>
        <source>Creating recipe</source>
        <translation>Создание рецептуры</translation>
    </message>
    <message>
        <source>This action will create and send a recipe with the following CDN code:</source>
        <translation>Это действие создаст и отправит рецептуру со следующим кодом CDN:</translation>
    </message>
    <message>
        <source>Unable to load DXF file: %1</source>
        <translation>Не удалось загрузить файл DXF: %1</translation>
    </message>
    <message>
        <source>DXF files</source>
        <translation>Файлы DXF</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Импортировать файлы</translation>
    </message>
    <message>
        <source>Step files</source>
        <translation>Файлы STEP</translation>
    </message>
    <message>
        <source>IGES files</source>
        <translation>Файлы IGES</translation>
    </message>
    <message>
        <source>Import file ...</source>
        <translation>Импортировать файл ...</translation>
    </message>
    <message>
        <source>Files not imported: %1</source>
        <translation>Файлы не импортированы: %1</translation>
    </message>
    <message>
        <source>One composition with multiple child-compositions</source>
        <translation>Одна сборка с несколькими дочерними сборками</translation>
    </message>
    <message>
        <source>One compsition with multiple models</source>
        <translation>Одна сборка с несколькими моделями</translation>
    </message>
    <message>
        <source>Multiple compositions</source>
        <translation>Несколько сборок</translation>
    </message>
    <message>
        <source>STEP import options</source>
        <translation>Параметры импорта STEP</translation>
    </message>
    <message>
        <source>Choose option</source>
        <translation>Выберите вариант</translation>
    </message>
    <message>
        <source>Compositions updating</source>
        <translation>Обновление сборок</translation>
    </message>
    <message>
        <source>Compositions is up to date!</source>
        <translation>Сборки актуальны!</translation>
    </message>
    <message>
        <source>Compositions to update:
%1</source>
        <translation>Сборки для обновления:
%1</translation>
    </message>
    <message>
        <source>Compositions updating may requires some corrections like position, rotation etc. Are you sure you want to update compositions to the latest version?</source>
        <translation>После обновления сборок могут потребоваться корректировки, например положения, поворота и т. п. Вы действительно хотите обновить сборки до последней версии?</translation>
    </message>
    <message>
        <source>Updating electrical symbols</source>
        <translation>Обновление УГО</translation>
    </message>
    <message>
        <source>Electrical symbols are up to date!</source>
        <translation>УГО актуальны!</translation>
    </message>
    <message>
        <source>Electrical symbols to update:
%1</source>
        <translation>УГО для обновления:
%1</translation>
    </message>
    <message>
        <source>Updating electrical symbols may requires some corrections like position, rotation etc. Are you sure you want to update electrical symbols to the latest versions?</source>
        <translation>После обновления УГО могут потребоваться корректировки, например положения, поворота и т. п. Вы действительно хотите обновить УГО до последних версий?</translation>
    </message>
    <message>
        <source>Updating electrical symbols to latest versions</source>
        <translation>Обновление УГО до последних версий</translation>
    </message>
    <message>
        <source>Electrical symbols was updated</source>
        <translation>УГО обновлены</translation>
    </message>
    <message>
        <source>Error occurred... :(</source>
        <translation>Произошла ошибка... :(</translation>
    </message>
    <message>
        <source>%1: Electric elements are not selected</source>
        <translation>%1: электрические элементы не выбраны</translation>
    </message>
    <message>
        <source>Opening composition...</source>
        <translation>Открытие сборки...</translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation>Открытие проекта...</translation>
    </message>
    <message>
        <source>Export 3D modelview projection</source>
        <translation>Экспортировать вид 3D-модели</translation>
    </message>
    <message>
        <source>3D modelview projection is not selected or too many items is selected</source>
        <translation>Вид 3D-модели не выбран или выбрано слишком много элементов</translation>
    </message>
    <message>
        <source>Unsupported item! Select appropriate 3D modelview projection</source>
        <translation>Неподдерживаемый элемент! Выберите подходящий вид 3D-модели</translation>
    </message>
    <message>
        <source>3D modelview projection is not exported: %1</source>
        <translation>Вид 3D-модели не экспортирован: %1</translation>
    </message>
    <message>
        <source>Save sheet template</source>
        <translation>Сохранить шаблон листа</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Название шаблона</translation>
    </message>
    <message>
        <source>Publication impossible now, please try again later.</source>
        <translation>Публикация сейчас невозможна, повторите попытку позже.</translation>
    </message>
    <message>
        <source>Waiting for finished modelview projection commands.</source>
        <translation>Ожидание завершения команд видов модели.</translation>
    </message>
    <message>
        <source>Waiting for finished previous publication.</source>
        <translation>Ожидание завершения предыдущей публикации.</translation>
    </message>
    <message>
        <source>Project publication</source>
        <translation>Публикация проекта</translation>
    </message>
    <message>
        <source>Sheet already published</source>
        <translation>Лист уже опубликован</translation>
    </message>
    <message>
        <source>Sheet already published. Do you want to continue publication with new number?</source>
        <translation>Лист уже опубликован. Продолжить публикацию с новым номером?</translation>
    </message>
    <message>
        <source>Project publishing</source>
        <translation>Публикация проекта</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project?</source>
        <translation>При публикации проект будет сохранён в текущем состоянии в центральном репозитории.
Вы действительно хотите опубликовать проект?</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Обновление публикации проекта</translation>
    </message>
    <message>
        <source>Publication can not be updated! Sheet doesn&apos;t have publication edition mode on.</source>
        <translation>Невозможно обновить публикацию! Для листа не включён режим редактирования публикации.</translation>
    </message>
    <message>
        <source>Project publishing update</source>
        <translation>Обновление публикации проекта</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project updated?</source>
        <translation>При публикации проект будет сохранён в текущем состоянии в центральном репозитории.
Вы действительно хотите опубликовать обновлённый проект?</translation>
    </message>
    <message>
        <source>Sheet is not publicated!</source>
        <translation>Лист не опубликован!</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Решения</translation>
    </message>
    <message>
        <source>Adding new page</source>
        <translation>Добавление новой страницы</translation>
    </message>
    <message>
        <source>Removing current page</source>
        <translation>Удаление текущей страницы</translation>
    </message>
    <message>
        <source>Previous edition was not completed!</source>
        <translation>Предыдущее редактирование не завершено!</translation>
    </message>
    <message>
        <source>Sheet element edit</source>
        <translation>Редактирование элемента листа</translation>
    </message>
    <message>
        <source>Editing modelview projection is not allowed at current mode</source>
        <translation>Редактирование вида модели в текущем режиме недопустимо</translation>
    </message>
    <message>
        <source>Wait for modelview projection update finished</source>
        <translation>Дождитесь завершения обновления вида модели</translation>
    </message>
    <message>
        <source>Show composition preview</source>
        <translation>Показать предпросмотр сборки</translation>
    </message>
    <message>
        <source>The cabinet selection wizard needs an open project with a 3D view.</source>
        <translation>Для мастера подбора шкафа требуется открытый проект с 3D-видом.</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>No web browser could be started. The help desk is at:
%1</source>
        <translation>Не удалось запустить веб-браузер. Служба поддержки доступна по адресу:
%1</translation>
    </message>
    <message>
        <source>The user guide could not be read:
%1</source>
        <translation>Не удалось прочитать руководство пользователя:
%1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Design of electrical switchboards: 3D compositions, electric schemes, drawing sheets, parts tables and valuations.&lt;/p&gt;&lt;p&gt;Program version: %1&lt;br&gt;Libraries version: %2&lt;/p&gt;&lt;p&gt;Built with Qt %3 and Open CASCADE Technology %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Проектирование распределительных щитов: 3D-сборки, электрические схемы, чертёжные листы, спецификации и сметы.&lt;/p&gt;&lt;p&gt;Версия программы: %1&lt;br&gt;Версия библиотек: %2&lt;/p&gt;&lt;p&gt;Создано с использованием Qt %3 и Open CASCADE Technology %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Программа обновления</translation>
    </message>
    <message>
        <source>New updates available.</source>
        <translation>Доступны новые обновления.</translation>
    </message>
    <message>
        <source>Do you want to start update now to testing version?</source>
        <translation>Начать обновление до тестовой версии сейчас?</translation>
    </message>
    <message>
        <source>Do you want to start update now to stable version?</source>
        <translation>Начать обновление до стабильной версии сейчас?</translation>
    </message>
    <message>
        <source>Required download: 
data size: %1MB</source>
        <translation>Требуется загрузка: 
объём данных: %1 МБ</translation>
    </message>
    <message>
        <source>Downloading updates is finished. Changes will be applied after program restart.</source>
        <translation>Загрузка обновлений завершена. Изменения вступят в силу после перезапуска программы.</translation>
    </message>
    <message>
        <source>Do you want to restart now?</source>
        <translation>Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Display electric wire name enable</source>
        <translation>Показ имён проводов: вкл.</translation>
    </message>
    <message>
        <source>Display electric wire name disable</source>
        <translation>Показ имён проводов: выкл.</translation>
    </message>
    <message>
        <source>STEP and IGES models</source>
        <translation>Модели STEP и IGES</translation>
    </message>
    <message>
        <source>The CDN code is empty. Enter the code under which the board is known.</source>
        <translation>Код CDN пуст. Введите код, под которым известен щит.</translation>
    </message>
    <message>
        <source>The CDN code must be one line without control characters.</source>
        <translation>Код CDN должен быть одной строкой без управляющих символов.</translation>
    </message>
    <message>
        <source>DXF file %1 imported: %2</source>
        <translation>DXF-файл %1 импортирован: %2</translation>
    </message>
    <message>
        <source>DXF file %1 not imported: %2</source>
        <translation>DXF-файл %1 не импортирован: %2</translation>
    </message>
    <message>
        <source>DXF file %1 added to %2: %3</source>
        <translation>Файл DXF %1 добавлен в %2: %3</translation>
    </message>
    <message>
        <source>The file is damaged and the project can not be opened.</source>
        <translation>Файл повреждён, открыть проект невозможно.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>These parts of the project were left out or could not be read whole; the rest is opened:</source>
        <translation>Эти части проекта пропущены или прочитаны не полностью; остальное открыто:</translation>
    </message>
    <message>
        <source>The project counts as changed. Before it is saved over the damaged file, you are asked.</source>
        <translation>Проект считается изменённым. Перед сохранением поверх повреждённого файла будет задан вопрос.</translation>
    </message>
    <message>
        <source>The file %1 was damaged when the project was opened, and parts of it were left out. Saving over it replaces the damaged data for good.</source>
        <translation>Файл %1 был повреждён при открытии проекта, и его части были пропущены. Сохранение поверх него навсегда заменит повреждённые данные.</translation>
    </message>
    <message>
        <source>Save over the damaged file</source>
        <translation>Сохранить поверх повреждённого файла</translation>
    </message>
</context>
<context>
    <name>MessageTip</name>
    <message>
        <source>Detailed</source>
        <translation>Подробно</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>News are not available offline.</source>
        <translation>Новости недоступны в автономном режиме.</translation>
    </message>
</context>
<context>
    <name>ModelPermanent</name>
    <message>
        <source>Add new electric scheme</source>
        <translation>Добавить новую электрическую схему</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Добавить новый лист</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Добавить новую таблицу</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Добавить новую смету</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Мастер подбора шкафа</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Примеры решений</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Вырезать отверстие</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Найти сборку</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Compositions assistant</source>
        <translation>Помощник по сборкам</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
</context>
<context>
    <name>ModelPropertiesEdit</name>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Material types</source>
        <translation>Типы материалов</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Блеск</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Фоновый</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Диффузный</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Зеркальный</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Излучение</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Создание нового проекта</translation>
    </message>
    <message>
        <source>Project type</source>
        <translation>Тип проекта</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Распределительное устройство</translation>
    </message>
    <message>
        <source>Work with 3d view</source>
        <translation>Работать с 3D-видом</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Комплексная схема</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>Project attributes</source>
        <translation>Атрибуты проекта</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog next time</source>
        <translation>Больше не показывать это окно</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Создать проект</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Имя атрибута</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>Значение атрибута</translation>
    </message>
</context>
<context>
    <name>OCCFile</name>
    <message>
        <source>Error while reading STEP file...</source>
        <translation>Ошибка при чтении файла STEP...</translation>
    </message>
    <message>
        <source>Cannot read STEP file %1</source>
        <translation>Не удаётся прочитать файл STEP %1</translation>
    </message>
    <message>
        <source>Error while reading IGES file...</source>
        <translation>Ошибка при чтении файла IGES...</translation>
    </message>
    <message>
        <source>Cannot read IGES file %1</source>
        <translation>Не удаётся прочитать файл IGES %1</translation>
    </message>
    <message>
        <source>Error while reading file...</source>
        <translation>Ошибка при чтении файла...</translation>
    </message>
    <message>
        <source>Unknown file type: %1</source>
        <translation>Неизвестный тип файла: %1</translation>
    </message>
    <message>
        <source>the STEP and IGES readers are not available</source>
        <translation>средства чтения STEP и IGES недоступны</translation>
    </message>
</context>
<context>
    <name>PMFTableWidget</name>
    <message>
        <source>Context menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
</context>
<context>
    <name>PageNumbers</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>PowerManagementFrame</name>
    <message>
        <source>Electric scheme arrangement</source>
        <translation>Компоновка электрической схемы</translation>
    </message>
    <message>
        <source>Access position bottom</source>
        <translation>Ввод питания снизу</translation>
    </message>
    <message>
        <source>Access position top</source>
        <translation>Ввод питания сверху</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Сгенерировать электрическую схему</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unconnected symbols</source>
        <translation>Неподключённые УГО</translation>
    </message>
</context>
<context>
    <name>PowerManagementItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Symbol name</source>
        <translation>Название УГО</translation>
    </message>
    <message>
        <source>count</source>
        <translation>количество</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>параметры</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>PrivateLibraryEdit</name>
    <message>
        <source>Contens</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Добавить новую группу</translation>
    </message>
    <message>
        <source>Add new subgroup</source>
        <translation>Добавить новую подгруппу</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Новая сборка</translation>
    </message>
    <message>
        <source>Save composition to private library</source>
        <translation>Сохранить сборку в личную библиотеку</translation>
    </message>
    <message>
        <source>Save composition group to private library</source>
        <translation>Сохранить группу сборок в личную библиотеку</translation>
    </message>
    <message>
        <source>Edit private library contents</source>
        <translation>Изменить содержимое личной библиотеки</translation>
    </message>
    <message>
        <source>New composiiton group</source>
        <translation>Новая группа сборок</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>an object of unknown type %1</source>
        <translation>объект неизвестного типа %1</translation>
    </message>
    <message>
        <source>object %1 of the project</source>
        <translation>объект %1 проекта</translation>
    </message>
    <message>
        <source>its 3D model is damaged and is not shown</source>
        <translation>её 3D-модель повреждена и не отображается</translation>
    </message>
</context>
<context>
    <name>ProjectGUI</name>
    <message>
        <source>This designer cannot be removed</source>
        <translation>Этот редактор нельзя удалить</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Закрыть сейчас?</translation>
    </message>
    <message>
        <source>Closing sheet designer...</source>
        <translation>Закрытие редактора листа...</translation>
    </message>
    <message>
        <source>Closing electric designer...</source>
        <translation>Закрытие редактора электрической схемы...</translation>
    </message>
    <message>
        <source>Designer rename</source>
        <translation>Переименование редактора</translation>
    </message>
    <message>
        <source>Designer remove</source>
        <translation>Удаление редактора</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Given project doesn&apos;t exists in project manager.</source>
        <translation>Указанный проект отсутствует в диспетчере проектов.</translation>
    </message>
</context>
<context>
    <name>ProjectParameters</name>
    <message>
        <source>Project parameters</source>
        <translation>Параметры проекта</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>Opening project: %1</source>
        <translation>Открытие проекта: %1</translation>
    </message>
</context>
<context>
    <name>ProjectThumbnail</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>miniatura</source>
        <translation>миниатюра</translation>
    </message>
    <message>
        <source>Nazwa projektu</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Publication</name>
    <message>
        <source>Enter the address of the publication</source>
        <translation>Введите адрес публикации</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Обновление публикации проекта</translation>
    </message>
    <message>
        <source>Publish a project: %1</source>
        <translation>Публикация проекта: %1</translation>
    </message>
    <message>
        <source>The web service did not answer within %1 s</source>
        <translation>Веб-служба не ответила в течение %1 с</translation>
    </message>
    <message>
        <source>Downloading sheet number</source>
        <translation>Получение номера листа</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication number</source>
        <translation>У листа нет номера публикации</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication url address</source>
        <translation>У листа нет URL-адреса публикации</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>Post comunication error while getting NUMBER. Reason: </source>
        <translation>Ошибка обмена POST при получении НОМЕРА. Причина: </translation>
    </message>
    <message>
        <source>
Error code: </source>
        <translation>
Код ошибки: </translation>
    </message>
    <message>
        <source>The web service&apos;s answer holds no publication number</source>
        <translation>Ответ веб-службы не содержит номера публикации</translation>
    </message>
    <message>
        <source>Publication error. Reason: </source>
        <translation>Ошибка публикации. Причина: </translation>
    </message>
    <message>
        <source>Update publication number %1 finished successfully.</source>
        <translation>Обновление публикации номер %1 успешно завершено.</translation>
    </message>
    <message>
        <source>Publication successful. Assigned number: </source>
        <translation>Публикация выполнена успешно. Присвоенный номер: </translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>The web service named an address outside the service: %1</source>
        <translation>Веб-служба указала адрес за пределами службы: %1</translation>
    </message>
    <message>
        <source>Writing temporary files</source>
        <translation>Запись временных файлов</translation>
    </message>
    <message>
        <source>Suitable sheed was not found</source>
        <translation>Подходящий лист не найден</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Ошибка записи 3D-изображения</translation>
    </message>
    <message>
        <source>Suitable electric scheme was not found</source>
        <translation>Подходящая электрическая схема не найдена</translation>
    </message>
    <message>
        <source>Writing electric scheme image error</source>
        <translation>Ошибка записи изображения электрической схемы</translation>
    </message>
    <message>
        <source>Writing sheet image error</source>
        <translation>Ошибка записи изображения листа</translation>
    </message>
    <message>
        <source>Writing dxf file error</source>
        <translation>Ошибка записи файла DXF</translation>
    </message>
    <message>
        <source>Writing sheet pdf error</source>
        <translation>Ошибка записи листа в PDF</translation>
    </message>
    <message>
        <source>Writing project file error</source>
        <translation>Ошибка записи файла проекта</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Раз в день</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Раз в неделю</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Раз в месяц</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Распределительное устройство</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Комплексная схема</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable for single composition</source>
        <translation>Включить для одной сборки</translation>
    </message>
    <message>
        <source>Ask the user</source>
        <translation>Спрашивать пользователя</translation>
    </message>
    <message>
        <source>Set project name like file name</source>
        <translation>Присваивать проекту имя файла</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Увеличение к курсору, уменьшение к курсору</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Увеличение к курсору, уменьшение к центру</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Увеличение к центру, уменьшение к центру</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>плоское</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>гладкое</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>пользовательский</translation>
    </message>
    <message>
        <source>light</source>
        <translation>светлый</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмный</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Однострочный</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Многострочный</translation>
    </message>
    <message>
        <source>Stored data is truncated or corrupt (at byte %1).</source>
        <translation>Сохранённые данные обрезаны или повреждены (в байте %1).</translation>
    </message>
    <message>
        <source>Stored data could not be written (at byte %1).</source>
        <translation>Не удалось записать данные (в байте %1).</translation>
    </message>
    <message>
        <source>Versions are not compatible.</source>
        <translation>Версии несовместимы.</translation>
    </message>
    <message>
        <source>File was saved in a newer version. Some data may be lost. Do you want to load this file?</source>
        <translation>Файл был сохранён в более новой версии. Некоторые данные могут быть потеряны. Загрузить этот файл?</translation>
    </message>
    <message>
        <source>File is corrupted.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>Model file invalid or corrupted. Cannot read model.</source>
        <translation>Файл модели недопустим или повреждён. Невозможно прочитать модель.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>PE/PEN bus</source>
        <translation>Шина PE/PEN</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Registered user name</source>
        <translation>Имя зарегистрированного пользователя</translation>
    </message>
    <message>
        <source>Designer name</source>
        <translation>Имя проектировщика</translation>
    </message>
    <message>
        <source>Contractor name</source>
        <translation>Наименование подрядчика</translation>
    </message>
    <message>
        <source>CDN code</source>
        <translation>Код CDN</translation>
    </message>
    <message>
        <source>Published sheet number</source>
        <translation>Номер опубликованного листа</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Новая сборка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Loading library: %1 (%2 of %3)</source>
        <translation>Загрузка библиотеки: %1 (%2 из %3)</translation>
    </message>
    <message>
        <source>Loading parameters: %1 (%2 of %3)</source>
        <translation>Загрузка параметров: %1 (%2 из %3)</translation>
    </message>
    <message>
        <source>Assign electric symbol</source>
        <translation>Назначить УГО</translation>
    </message>
    <message>
        <source>Unit of length</source>
        <translation>Единица длины</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Отвязать УГО от библиотеки</translation>
    </message>
    <message>
        <source>Select appropriate value: </source>
        <translation>Выберите подходящее значение: </translation>
    </message>
    <message>
        <source>Preparing cabinets selector</source>
        <translation>Подготовка мастера подбора шкафов</translation>
    </message>
    <message>
        <source>Grid interval</source>
        <translation>Интервал сетки</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Электрическая схема</translation>
    </message>
    <message>
        <source>3D model</source>
        <translation>3D-модель</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Техническое описание</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Electric schemes group</source>
        <translation>Группа электрических схем</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Wire %1</source>
        <translation>Провод %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Окружность</translation>
    </message>
    <message>
        <source>Surface of revolution</source>
        <translation>Поверхность вращения</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Figure </source>
        <translation>Фигура </translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Composition resizing</source>
        <translation>Изменение размера сборки</translation>
    </message>
    <message>
        <source>Updating projections</source>
        <translation>Обновление видов</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>milimeter</source>
        <translation>миллиметр</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>сантиметр</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>дециметр</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>метр</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>километр</translation>
    </message>
    <message>
        <source>milimeter [mm]</source>
        <translation>миллиметр [mm]</translation>
    </message>
    <message>
        <source>centimeter [cm]</source>
        <translation>сантиметр [cm]</translation>
    </message>
    <message>
        <source>decimetre [dm]</source>
        <translation>дециметр [dm]</translation>
    </message>
    <message>
        <source>meter [m]</source>
        <translation>метр [m]</translation>
    </message>
    <message>
        <source>kilometer [km]</source>
        <translation>километр [km]</translation>
    </message>
    <message>
        <source>inch [in]</source>
        <translation>дюйм [in]</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Латунь</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронза</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Олово</translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation>Гипс</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Пластик</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Shiny plastic</source>
        <translation>Глянцевый пластик</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Сатин</translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation>Металлизированный</translation>
    </message>
    <message>
        <source>Neon GNC</source>
        <translation>Neon GNC</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Обсидиан</translation>
    </message>
    <message>
        <source>Neon PHC</source>
        <translation>Neon PHC</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Нефрит</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Древесный уголь</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Алмаз</translation>
    </message>
    <message>
        <source>SMC</source>
        <translation>SMC</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменённый</translation>
    </message>
    <message>
        <source>White plastic</source>
        <translation>Белый пластик</translation>
    </message>
    <message>
        <source>White porcelain</source>
        <translation>Белый фарфор</translation>
    </message>
    <message>
        <source>RAL 7035</source>
        <translation>RAL 7035</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Новая сборка</translation>
    </message>
    <message>
        <source>tera (%1)</source>
        <translation>тера (%1)</translation>
    </message>
    <message>
        <source>giga (%1)</source>
        <translation>гига (%1)</translation>
    </message>
    <message>
        <source>mega (%1)</source>
        <translation>мега (%1)</translation>
    </message>
    <message>
        <source>kilo (%1)</source>
        <translation>кило (%1)</translation>
    </message>
    <message>
        <source>hecto (%1)</source>
        <translation>гекто (%1)</translation>
    </message>
    <message>
        <source>deca (%1)</source>
        <translation>дека (%1)</translation>
    </message>
    <message>
        <source>deci (%1)</source>
        <translation>деци (%1)</translation>
    </message>
    <message>
        <source>centi (%1)</source>
        <translation>санти (%1)</translation>
    </message>
    <message>
        <source>milli (%1)</source>
        <translation>милли (%1)</translation>
    </message>
    <message>
        <source>micro (%1)</source>
        <translation>микро (%1)</translation>
    </message>
    <message>
        <source>nano (%1)</source>
        <translation>нано (%1)</translation>
    </message>
    <message>
        <source>pico (%1)</source>
        <translation>пико (%1)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>не определена</translation>
    </message>
    <message>
        <source>length [%1]</source>
        <translation>длина [%1]</translation>
    </message>
    <message>
        <source>mass [%1]</source>
        <translation>масса [%1]</translation>
    </message>
    <message>
        <source>time [%1]</source>
        <translation>время [%1]</translation>
    </message>
    <message>
        <source>electric current [%1]</source>
        <translation>электрический ток [%1]</translation>
    </message>
    <message>
        <source>power [%1]</source>
        <translation>мощность [%1]</translation>
    </message>
    <message>
        <source>voltage [%1]</source>
        <translation>напряжение [%1]</translation>
    </message>
    <message>
        <source>electric resistance [%1]</source>
        <translation>электрическое сопротивление [%1]</translation>
    </message>
    <message>
        <source>electric capacitance [%1]</source>
        <translation>электрическая ёмкость [%1]</translation>
    </message>
    <message>
        <source>frequency [%1]</source>
        <translation>частота [%1]</translation>
    </message>
    <message>
        <source>area [%1]</source>
        <translation>площадь [%1]</translation>
    </message>
    <message>
        <source>Some of dimensions are incorrect. Incorrect dimensions will be removed</source>
        <translation>Некоторые размеры некорректны. Некорректные размеры будут удалены</translation>
    </message>
    <message>
        <source>The composition data is damaged.</source>
        <translation>Данные сборки повреждены.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Unknown command: &quot;%1&quot;</source>
        <translation>Неизвестная команда: «%1»</translation>
    </message>
    <message>
        <source>Unsupported file format: %1</source>
        <translation>Неподдерживаемый формат файла: %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Файл не существует: %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ОШИБКА: %1</translation>
    </message>
</context>
<context>
    <name>RailPlacement</name>
    <message>
        <source>The rail has no free place for the part: it stays where it was.</source>
        <translation>На DIN-рейке нет свободного места для детали: она остаётся на месте.</translation>
    </message>
    <message>
        <source>The rail has no free place for &quot;%1&quot;: it stays where it was.</source>
        <translation>На DIN-рейке нет свободного места для «%1»: деталь остаётся на месте.</translation>
    </message>
</context>
<context>
    <name>RecipeSender</name>
    <message>
        <source>Project is not published. Cannot create recipe</source>
        <translation>Проект не опубликован. Невозможно создать рецептуру</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>Error while uploading recipe. Reason: </source>
        <translation>Ошибка при отправке рецептуры. Причина: </translation>
    </message>
    <message>
        <source>Recipe uploaded successfully</source>
        <translation>Рецептура успешно отправлена</translation>
    </message>
</context>
<context>
    <name>ResizingZonesWidget</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Add new zone</source>
        <translation>Добавить новую зону</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Удалить зону</translation>
    </message>
</context>
<context>
    <name>SettingsFrame</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Фильтр...</translation>
    </message>
    <message>
        <source>Default (restart required)</source>
        <translation>По умолчанию (требуется перезапуск)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>This shortcut is already used by %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Это сочетание клавиш уже используется командой %1. Всё равно назначить его? (Предыдущее назначение будет удалено)</translation>
    </message>
    <message>
        <source>This shortcut is already set to %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Это сочетание клавиш уже назначено для %1. Всё равно назначить его? (Предыдущее назначение будет удалено)</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved.</source>
        <translation>Не удалось сохранить настройку «%1».</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Изменения вступят в силу после перезапуска программы</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Error while printing</source>
        <translation>Ошибка при печати</translation>
    </message>
</context>
<context>
    <name>SheetDimensioning</name>
    <message>
        <source>Dimensioning</source>
        <translation>Простановка размеров</translation>
    </message>
    <message>
        <source>Editing dimensions</source>
        <translation>Редактирование размеров</translation>
    </message>
    <message>
        <source>Editing dimension</source>
        <translation>Редактирование размера</translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Inserting element</source>
        <translation>Вставка элемента</translation>
    </message>
    <message>
        <source>Editing elements</source>
        <translation>Редактирование элементов</translation>
    </message>
    <message>
        <source>Editing element</source>
        <translation>Редактирование элемента</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Use background color</source>
        <translation>Использовать цвет фона</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open image ...</source>
        <translation>Открыть изображение ...</translation>
    </message>
</context>
<context>
    <name>SheetImage</name>
    <message>
        <source>Inserting image from 3D designer</source>
        <translation>Вставка изображения из 3D-редактора</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Вставить вид</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
</context>
<context>
    <name>SheetPermament</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Импортировать схему...</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Вставить изображение из файла</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Изображение...</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Вставить изображение из 3D-редактора</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Изображение 3D-модели</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Простановка размеров</translation>
    </message>
    <message>
        <source>Technical descriptions</source>
        <translation>Технические описания</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>SheetProjection</name>
    <message>
        <source>Inserting projection</source>
        <translation>Вставка вида</translation>
    </message>
    <message>
        <source>Editing projections</source>
        <translation>Редактирование видов</translation>
    </message>
    <message>
        <source>Editing projection</source>
        <translation>Редактирование вида</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Вставить вид</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Электрические</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Compositions</source>
        <translation>Сборки</translation>
    </message>
    <message>
        <source>Reload projections</source>
        <translation>Перезагрузить виды</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Комплексная схема</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SheetTechnicalDescription</name>
    <message>
        <source>Technical description</source>
        <translation>Техническое описание</translation>
    </message>
    <message>
        <source>Edit technical description</source>
        <translation>Изменить техническое описание</translation>
    </message>
    <message>
        <source>Technical description:</source>
        <translation>Техническое описание:</translation>
    </message>
</context>
<context>
    <name>SheetTemplateDialog</name>
    <message>
        <source>Please select sheet template to be used, or create an empty one.</source>
        <translation>Выберите шаблон листа или создайте пустой.</translation>
    </message>
    <message>
        <source>You can modify and save any of those templates, including creating new one.</source>
        <translation>Любой из этих шаблонов можно изменить и сохранить, а также создать новый.</translation>
    </message>
    <message>
        <source>Sheet templates</source>
        <translation>Шаблоны листов</translation>
    </message>
    <message>
        <source>Empty template</source>
        <translation>Пустой шаблон</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Новый лист</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>чтение...</translation>
    </message>
</context>
<context>
    <name>SheetTemplatesManager</name>
    <message>
        <source>Import from file...</source>
        <translation>Импорт из файла...</translation>
    </message>
    <message>
        <source>Export to file...</source>
        <translation>Экспорт в файл...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>System templates</source>
        <translation>Системные шаблоны</translation>
    </message>
    <message>
        <source>User templates</source>
        <translation>Пользовательские шаблоны</translation>
    </message>
    <message>
        <source>Importing template sheet file...</source>
        <translation>Импорт файла шаблона листа...</translation>
    </message>
    <message>
        <source>Only sheet template files (*.ytm) can be imported as sheet templates!</source>
        <translation>Как шаблоны листов можно импортировать только файлы шаблонов листов (*.ytm)!</translation>
    </message>
    <message>
        <source>Template name %1 already exists. Are you sure you want to overwrite its contest?</source>
        <translation>Шаблон с именем %1 уже существует. Вы действительно хотите заменить его содержимое?</translation>
    </message>
    <message>
        <source>Can not import sheet template file!</source>
        <translation>Не удаётся импортировать файл шаблона листа!</translation>
    </message>
    <message>
        <source>Sheet template %1 was imported successfully</source>
        <translation>Шаблон листа %1 успешно импортирован</translation>
    </message>
    <message>
        <source>Exporting template sheet file...</source>
        <translation>Экспорт файла шаблона листа...</translation>
    </message>
    <message>
        <source>Sheet template %1 was exported successfully</source>
        <translation>Шаблон листа %1 успешно экспортирован</translation>
    </message>
    <message>
        <source>Can not export sheet template file!</source>
        <translation>Не удаётся экспортировать файл шаблона листа!</translation>
    </message>
    <message>
        <source>User sheet template removing...</source>
        <translation>Удаление пользовательского шаблона листа...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove sheet template: %1?</source>
        <translation>Вы действительно хотите удалить шаблон листа %1?</translation>
    </message>
    <message>
        <source>Can not remove user template!</source>
        <translation>Не удаётся удалить пользовательский шаблон!</translation>
    </message>
    <message>
        <source>User template %1 was removed</source>
        <translation>Пользовательский шаблон %1 удалён</translation>
    </message>
    <message>
        <source>Successful rename user sheet template</source>
        <translation>Пользовательский шаблон листа успешно переименован</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Inserting text</source>
        <translation>Вставка текста</translation>
    </message>
    <message>
        <source>Editing texts</source>
        <translation>Редактирование текстов</translation>
    </message>
    <message>
        <source>Editing text</source>
        <translation>Редактирование текста</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SitesNavigator</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Добавить новую страницу</translation>
    </message>
    <message>
        <source>Remove current page</source>
        <translation>Удалить текущую страницу</translation>
    </message>
    <message>
        <source>FirstPage</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
</context>
<context>
    <name>SolutionPermanent</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Выберите категорию</translation>
    </message>
</context>
<context>
    <name>SolutionRecord2</name>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Add to complex scheme</source>
        <translation>Добавить в комплексную схему</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>SolutionsViewerWeb2</name>
    <message>
        <source>Downloading and opening project</source>
        <translation>Загрузка и открытие проекта</translation>
    </message>
    <message>
        <source>The project address does not belong to the solutions service: %1</source>
        <translation>Адрес проекта не относится к службе решений: %1</translation>
    </message>
    <message>
        <source>The project file is larger than %1 MiB.</source>
        <translation>Файл проекта больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The solutions service did not send the project (HTTP status %1).</source>
        <translation>Служба решений не передала проект (статус HTTP %1).</translation>
    </message>
</context>
<context>
    <name>SolutionsWidget2</name>
    <message>
        <source>Downloading solutions list</source>
        <translation>Загрузка списка решений</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Выберите категорию</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Решения</translation>
    </message>
    <message>
        <source>enter filter phrase here...</source>
        <translation>введите здесь текст фильтра...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>No results :( Try changing search criteria or category</source>
        <translation>Нет результатов :( Попробуйте изменить условия поиска или категорию</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>Solutions explorer</source>
        <translation>Обозреватель решений</translation>
    </message>
</context>
<context>
    <name>StatusTip</name>
    <message>
        <source>Messages history</source>
        <translation>История сообщений</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Положение курсора</translation>
    </message>
    <message>
        <source>Distance from last clicked point</source>
        <translation>Расстояние от последней указанной точки</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>StoredMembers</name>
    <message>
        <source>its stored length is damaged</source>
        <translation>её сохранённая длина повреждена</translation>
    </message>
</context>
<context>
    <name>TBWidget</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>USR1</source>
        <translation>USR1</translation>
    </message>
    <message>
        <source>USR2</source>
        <translation>USR2</translation>
    </message>
    <message>
        <source>USR3</source>
        <translation>USR3</translation>
    </message>
</context>
<context>
    <name>TaskCompositionLoad</name>
    <message>
        <source>Loading composition</source>
        <translation>Загрузка сборки</translation>
    </message>
    <message>
        <source>Loading compositions</source>
        <translation>Загрузка сборок</translation>
    </message>
    <message>
        <source>Loading electrical symbols</source>
        <translation>Загрузка УГО</translation>
    </message>
    <message>
        <source>Loading electric symbol</source>
        <translation>Загрузка УГО</translation>
    </message>
    <message>
        <source>Loading project compositions</source>
        <translation>Загрузка сборок проекта</translation>
    </message>
    <message>
        <source>Loading project electrical symbols</source>
        <translation>Загрузка УГО проекта</translation>
    </message>
    <message>
        <source>Loading internal compositions</source>
        <translation>Загрузка внутренних сборок</translation>
    </message>
    <message>
        <source>Loading 3d models</source>
        <translation>Загрузка 3D-моделей</translation>
    </message>
</context>
<context>
    <name>TaskViewer</name>
    <message>
        <source>Active TasksOperation: </source>
        <translation>Активные задачи: </translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Cancel task</source>
        <translation>Отменить задачу</translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
</context>
<context>
    <name>TextGraphicsItem</name>
    <message>
        <source>Special keys</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>TipFrame</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Clear messages list</source>
        <translation>Очистить список сообщений</translation>
    </message>
    <message>
        <source>Close messages window</source>
        <translation>Закрыть окно сообщений</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>Title</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Drawing No.</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Designed by</source>
        <translation>Разработал</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>A4 portrait - frame and title block</source>
        <translation>A4 книжная - рамка и основная надпись</translation>
    </message>
    <message>
        <source>A3 landscape - frame and title block</source>
        <translation>A3 альбомная - рамка и основная надпись</translation>
    </message>
</context>
<context>
    <name>UserGuideViewer</name>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ValuationPermanent</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>WExchange</name>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Parameter value changing</source>
        <translation>Изменение значения параметра</translation>
    </message>
    <message>
        <source>Choose composition:</source>
        <translation>Выберите сборку:</translation>
    </message>
</context>
<context>
    <name>WExportCSV</name>
    <message>
        <source>Advanced export settings</source>
        <translation>Дополнительные настройки экспорта</translation>
    </message>
    <message>
        <source>Include a header row</source>
        <translation>Включить строку заголовка</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>, (Default)</source>
        <translation>, (по умолчанию)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>другой:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспортировать в CSV</translation>
    </message>
</context>
<context>
    <name>WPBool</name>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>WaitWidget</name>
    <message>
        <source>Don&apos;t show this window</source>
        <translation>Не показывать это окно</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>WELCOME!</source>
        <translation>ДОБРО ПОЖАЛОВАТЬ!</translation>
    </message>
    <message>
        <source>Restore last session</source>
        <translation>Восстановить последний сеанс</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Примеры решений</translation>
    </message>
    <message>
        <source>Create empty project</source>
        <translation>Создать пустой проект</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Сообщения:</translation>
    </message>
    <message>
        <source>Latest projects:</source>
        <translation>Последние проекты:</translation>
    </message>
    <message>
        <source>Program version:</source>
        <translation>Версия программы:</translation>
    </message>
    <message>
        <source>Opening project</source>
        <translation>Открытие проекта</translation>
    </message>
    <message>
        <source>Program version: %1   Libraries version: %2</source>
        <translation>Версия программы: %1   Версия библиотек: %2</translation>
    </message>
    <message>
        <source>Restore session?</source>
        <translation>Восстановить сеанс?</translation>
    </message>
    <message>
        <source>Previous program session (%1) has unexpectedly closed. Do you want to restore it now?</source>
        <translation>Предыдущий сеанс программы (%1) был неожиданно завершён. Восстановить его сейчас?</translation>
    </message>
    <message>
        <source>Restoring session ...</source>
        <translation>Восстановление сеанса ...</translation>
    </message>
    <message>
        <source>Session read error</source>
        <translation>Ошибка чтения сеанса</translation>
    </message>
    <message>
        <source>Some error occured during last session recovery.
Session restoring is impossible.</source>
        <translation>При восстановлении последнего сеанса произошла ошибка.
Восстановить сеанс невозможно.</translation>
    </message>
</context>
<context>
    <name>XmlExporter</name>
    <message>
        <source>Some of compositions doesn&apos;t have CDN CODE. Continue anyway?</source>
        <translation>У некоторых сборок нет КОДА CDN. Всё равно продолжить?</translation>
    </message>
</context>
<context>
    <name>ZOKFile</name>
    <message>
        <source>Open file...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>Could not open file. Check file name and try again.</source>
        <translation>Не удалось открыть файл. Проверьте имя файла и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not open file. Check whether it is already opened and you have sufficient permission to open the file and try again.</source>
        <translation>Не удалось открыть файл. Проверьте, не открыт ли он уже и достаточно ли у вас прав для его открытия, и повторите попытку.</translation>
    </message>
    <message>
        <source>Save file...</source>
        <translation>Сохранить файл...</translation>
    </message>
    <message>
        <source>Could not save file because write access was not granted. Try again later or change a file name.</source>
        <translation>Не удалось сохранить файл: нет доступа на запись. Повторите попытку позже или измените имя файла.</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>The data of %1 is too large to be saved: %2 bytes, at most %3.</source>
        <translation>Данные %1 слишком велики для сохранения: %2 байт, максимум %3.</translation>
    </message>
    <message>
        <source>Incorrect file size: </source>
        <translation>Неверный размер файла: </translation>
    </message>
    <message>
        <source>Unknown file format: %1</source>
        <translation>Неизвестный формат файла: %1</translation>
    </message>
    <message>
        <source>Unsupported file version.
File: %1, required version: %2, your version: %3</source>
        <translation>Неподдерживаемая версия файла.
Файл: %1, требуемая версия: %2, ваша версия: %3</translation>
    </message>
    <message>
        <source>Unsupported file format: %1 (format: %2)</source>
        <translation>Неподдерживаемый формат файла: %1 (формат: %2)</translation>
    </message>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Файл %1 превысил бы %2 байт.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 is cut short.</source>
        <translation>Кадр %1 из %2 обрезан.</translation>
    </message>
    <message>
        <source>The data of %1 exceeds %2 bytes.</source>
        <translation>Данные %1 превышают %2 байт.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 cannot be decompressed: %3</source>
        <translation>Не удалось распаковать кадр %1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>cmd::AddCompositionBond</name>
    <message>
        <source>Add composition bonds</source>
        <translation>Добавить точки крепления сборки</translation>
    </message>
</context>
<context>
    <name>cmd::AddDescriptionItem</name>
    <message>
        <source>Add description item</source>
        <translation>Добавить позицию описания</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Нет элемента описания</translation>
    </message>
</context>
<context>
    <name>cmd::AddDesigner</name>
    <message>
        <source>Add electric scheme</source>
        <translation>Добавить электрическую схему</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>Добавить лист</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Добавить таблицу</translation>
    </message>
    <message>
        <source>Add valuation</source>
        <translation>Добавить смету</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricComponent</name>
    <message>
        <source>Add electric component</source>
        <translation>Добавить электрический элемент</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricalSymbol</name>
    <message>
        <source>Add electrical symbol</source>
        <translation>Добавить УГО</translation>
    </message>
    <message>
        <source>Cannot add electrical symbol</source>
        <translation>Не удалось добавить УГО</translation>
    </message>
</context>
<context>
    <name>cmd::AddElementToElectricGroup</name>
    <message>
        <source>Add element to electrical group</source>
        <translation>Добавить элемент в электрическую группу</translation>
    </message>
</context>
<context>
    <name>cmd::AddFigureToSymbol</name>
    <message>
        <source>Add figure</source>
        <translation>Добавить фигуру</translation>
    </message>
</context>
<context>
    <name>cmd::AddLabelToSymbol</name>
    <message>
        <source>Add label to symbol</source>
        <translation>Добавить надпись к УГО</translation>
    </message>
</context>
<context>
    <name>cmd::AddModel</name>
    <message>
        <source>Add models</source>
        <translation>Добавить модели</translation>
    </message>
</context>
<context>
    <name>cmd::AddNewPage</name>
    <message>
        <source>Add new page</source>
        <translation>Добавить новую страницу</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>У редактора нет листа</translation>
    </message>
</context>
<context>
    <name>cmd::AddNodeToSymbol</name>
    <message>
        <source>Add node</source>
        <translation>Добавить узел</translation>
    </message>
</context>
<context>
    <name>cmd::AddObject3D</name>
    <message>
        <source>Add compositions</source>
        <translation>Добавить сборки</translation>
    </message>
    <message>
        <source>Add composition</source>
        <translation>Добавить сборку</translation>
    </message>
    <message>
        <source>Unable to load composition %1 from its library. It was added as it was stored.</source>
        <translation>Не удалось загрузить сборку %1 из её библиотеки. Она добавлена в том виде, в каком была сохранена.</translation>
    </message>
</context>
<context>
    <name>cmd::AddSheetComponent</name>
    <message>
        <source>Add sheet components</source>
        <translation>Добавить компоненты листа</translation>
    </message>
    <message>
        <source>Add sheet component</source>
        <translation>Добавить компонент листа</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>У редактора нет листа</translation>
    </message>
</context>
<context>
    <name>cmd::AddSymbolDrawing</name>
    <message>
        <source>Import DXF</source>
        <translation>Импорт DXF</translation>
    </message>
</context>
<context>
    <name>cmd::ApplyElectricRotation</name>
    <message>
        <source>Apply rotation permanently</source>
        <translation>Применить поворот окончательно</translation>
    </message>
</context>
<context>
    <name>cmd::Arrangement</name>
    <message>
        <source>Horizontal arrangement</source>
        <translation>Расположение по горизонтали</translation>
    </message>
    <message>
        <source>Vertical arrangement</source>
        <translation>Расположение по вертикали</translation>
    </message>
    <message>
        <source>Z arrangement</source>
        <translation>Расположение вдоль Z</translation>
    </message>
    <message>
        <source>Horizontal arrangement - equal distance</source>
        <translation>Расположение по горизонтали — с равными интервалами</translation>
    </message>
    <message>
        <source>Vertical arrangement - equal distance</source>
        <translation>Расположение по вертикали — с равными интервалами</translation>
    </message>
    <message>
        <source>Z arrangement - equal distance</source>
        <translation>Расположение вдоль Z — с равными интервалами</translation>
    </message>
    <message>
        <source>Horizontal arrangement - left</source>
        <translation>Расположение по горизонтали — по левому краю</translation>
    </message>
    <message>
        <source>Horizontal arrangement - right</source>
        <translation>Расположение по горизонтали — по правому краю</translation>
    </message>
    <message>
        <source>Vertical arrangement - top</source>
        <translation>Расположение по вертикали — по верхнему краю</translation>
    </message>
    <message>
        <source>Vertical arrangement - bottom</source>
        <translation>Расположение по вертикали — по нижнему краю</translation>
    </message>
    <message>
        <source>Z arrangement - front</source>
        <translation>Расположение вдоль Z — спереди</translation>
    </message>
    <message>
        <source>Z arrangement - back</source>
        <translation>Расположение вдоль Z — сзади</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Выровнять по левому краю</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Выровнять по правому краю</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Выровнять по нижнему краю</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Выровнять по верхнему краю</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Выровнять по переднему краю</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Выровнять по заднему краю</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Выровнять по горизонтали</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Выровнять по вертикали</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>Выровнять по глубине</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Выровнять по левому элементу</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Выровнять по правому элементу</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Выровнять по верхнему элементу</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Выровнять по нижнему элементу</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Выровнять по переднему элементу</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Выровнять по заднему элементу</translation>
    </message>
</context>
<context>
    <name>cmd::Base</name>
    <message>
        <source>Show on all pages</source>
        <translation>Показать на всех страницах</translation>
    </message>
    <message>
        <source>Remove clones from all pages</source>
        <translation>Удалить клоны со всех страниц</translation>
    </message>
    <message>
        <source>Disconnect clones</source>
        <translation>Отсоединить клоны</translation>
    </message>
    <message>
        <source>Unmerge compositions</source>
        <translation>Разъединить сборки</translation>
    </message>
    <message>
        <source>Connect component</source>
        <translation>Подключить компонент</translation>
    </message>
    <message>
        <source>Disonnect component</source>
        <translation>Отсоединить компонент</translation>
    </message>
    <message>
        <source>Disconnect component</source>
        <translation>Отсоединить компонент</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Сгенерировать электрическую схему</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Merge compositions</source>
        <translation>Объединить сборки</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>У редактора нет листа</translation>
    </message>
</context>
<context>
    <name>cmd::CUpdate</name>
    <message>
        <source>Designer sheet update</source>
        <translation>Обновление листа в редакторе</translation>
    </message>
    <message>
        <source>Modelview projection update</source>
        <translation>Обновление вида модели</translation>
    </message>
</context>
<context>
    <name>cmd::CentreCrossingSymbol</name>
    <message>
        <source>Move electric components</source>
        <translation>Переместить электрические компоненты</translation>
    </message>
</context>
<context>
    <name>cmd::ChangeParameters</name>
    <message>
        <source>Edit composition parameters</source>
        <translation>Изменить параметры сборки</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Изменить свойства</translation>
    </message>
    <message>
        <source>Missing parameter set or data index for %1 of %2 compositions</source>
        <translation>Нет набора параметров или индекса данных для %1 из %2 композиций</translation>
    </message>
</context>
<context>
    <name>cmd::ClearHoles</name>
    <message>
        <source>Clear holes</source>
        <translation>Удалить отверстия</translation>
    </message>
</context>
<context>
    <name>cmd::CompositionPlacementEdit</name>
    <message>
        <source>Set as base</source>
        <translation>Сделать базовым</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Сбросить и заблокировать преобразования</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Применить текущие преобразования окончательно</translation>
    </message>
</context>
<context>
    <name>cmd::CreateModelviewProjection</name>
    <message>
        <source>Creating projection</source>
        <translation>Создание вида</translation>
    </message>
</context>
<context>
    <name>cmd::CutHoles</name>
    <message>
        <source>Cut holes</source>
        <translation>Вырезать отверстия</translation>
    </message>
    <message>
        <source>Cutting holes</source>
        <translation>Вырезание отверстий</translation>
    </message>
</context>
<context>
    <name>cmd::Disconnect</name>
    <message>
        <source>Disconnect element</source>
        <translation>Отсоединить элемент</translation>
    </message>
    <message>
        <source>Cannot disconnect this kind of objects</source>
        <translation>Невозможно отсоединить объекты такого вида</translation>
    </message>
</context>
<context>
    <name>cmd::Duplicate</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Cannot duplicate</source>
        <translation>Невозможно дублировать</translation>
    </message>
</context>
<context>
    <name>cmd::EditCell</name>
    <message>
        <source>Edit cell contents</source>
        <translation>Изменить содержимое ячейки</translation>
    </message>
</context>
<context>
    <name>cmd::EditColumn</name>
    <message>
        <source>Move column</source>
        <translation>Переместить столбец</translation>
    </message>
    <message>
        <source>Rename column</source>
        <translation>Переименовать столбец</translation>
    </message>
    <message>
        <source>Add column</source>
        <translation>Добавить столбец</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Удалить столбец</translation>
    </message>
    <message>
        <source>The table has no such column</source>
        <translation>В таблице нет такого столбца</translation>
    </message>
</context>
<context>
    <name>cmd::EditDescriptionItem</name>
    <message>
        <source>Edit description item</source>
        <translation>Изменить позицию описания</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Нет элемента описания</translation>
    </message>
</context>
<context>
    <name>cmd::EditDesignerSettings</name>
    <message>
        <source>Designer settings change</source>
        <translation>Изменение настроек редактора</translation>
    </message>
    <message>
        <source>No designer</source>
        <translation>Нет редактора</translation>
    </message>
</context>
<context>
    <name>cmd::EditElectricComponent</name>
    <message>
        <source>Edit electric component</source>
        <translation>Изменить электрический элемент</translation>
    </message>
</context>
<context>
    <name>cmd::EditFigure</name>
    <message>
        <source>Edit electric figure</source>
        <translation>Изменить электрическую фигуру</translation>
    </message>
</context>
<context>
    <name>cmd::EditModel</name>
    <message>
        <source>Edit model</source>
        <translation>Изменить модель</translation>
    </message>
</context>
<context>
    <name>cmd::EditSheetComponent</name>
    <message>
        <source>Edit sheet component</source>
        <translation>Изменить компонент листа</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Нечего редактировать</translation>
    </message>
</context>
<context>
    <name>cmd::EditTable</name>
    <message>
        <source>Edit list of export electric wires</source>
        <translation>Изменить список экспортируемых электрических проводов</translation>
    </message>
    <message>
        <source>Edit list of export compositions</source>
        <translation>Изменить список экспортируемых сборок</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Группировать сборки</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Порядковые номера</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
</context>
<context>
    <name>cmd::EditValuation</name>
    <message>
        <source>Valuated compositions</source>
        <translation>Оцениваемые композиции</translation>
    </message>
    <message>
        <source>Typed price</source>
        <translation>Введённая цена</translation>
    </message>
</context>
<context>
    <name>cmd::ElectricElementVerticalMirror</name>
    <message>
        <source>Create mirrored elements</source>
        <translation>Создать зеркально отражённые элементы</translation>
    </message>
</context>
<context>
    <name>cmd::GenerateElectricalScheme</name>
    <message>
        <source>Cannot generate the electrical scheme: the designer shows no electrical scheme</source>
        <translation>Невозможно сгенерировать электрическую схему: редактор не отображает электрическую схему</translation>
    </message>
    <message>
        <source>Cannot generate the electrical scheme: %1</source>
        <translation>Невозможно сгенерировать электрическую схему: %1</translation>
    </message>
    <message>
        <source>the power-connection tree holds a cell below itself</source>
        <translation>дерево соединений питания содержит ячейку, расположенную ниже самой себя</translation>
    </message>
    <message>
        <source>the power-connection tree holds an empty cell</source>
        <translation>дерево соединений питания содержит пустую ячейку</translation>
    </message>
    <message>
        <source>a cell of the power-connection tree has lost its first composition</source>
        <translation>ячейка дерева соединений питания потеряла свою первую сборку</translation>
    </message>
    <message>
        <source>the composition %1 has no element on the scheme</source>
        <translation>у сборки %1 нет элемента на схеме</translation>
    </message>
    <message>
        <source>the composition %1 is a special symbol, which the layout removes</source>
        <translation>сборка %1 является специальным обозначением, которое удаляется при компоновке</translation>
    </message>
    <message>
        <source>a composition of the cell of %1 stands in more than one cell of the tree</source>
        <translation>сборка из ячейки %1 находится более чем в одной ячейке дерева</translation>
    </message>
    <message>
        <source>the composition %1 has no named connection nodes for a group</source>
        <translation>у сборки %1 нет именованных узлов подключения для группы</translation>
    </message>
    <message>
        <source>the composition %1 stands in more than one cell of the tree</source>
        <translation>сборка %1 находится более чем в одной ячейке дерева</translation>
    </message>
    <message>
        <source>the cell of %1 has no electric group on the scheme</source>
        <translation>у ячейки %1 нет электрической группы на схеме</translation>
    </message>
    <message>
        <source>the element of %1 has no connection nodes</source>
        <translation>у элемента %1 нет узлов подключения</translation>
    </message>
    <message>
        <source>no library manager gives the special symbols</source>
        <translation>ни один диспетчер библиотек не предоставляет специальные обозначения</translation>
    </message>
    <message>
        <source>the designer is not among the project&apos;s designers</source>
        <translation>редактор не входит в число редакторов проекта</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; is missing from the libraries</source>
        <translation>специальное обозначение «%1» отсутствует в библиотеках</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; has no connection node</source>
        <translation>у специального обозначения «%1» нет узла подключения</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElectricalElements</name>
    <message>
        <source>Group electric elements</source>
        <translation>Сгруппировать электрические элементы</translation>
    </message>
    <message>
        <source>Parameters count error: %1:%2 - %3:%4</source>
        <translation>Ошибка количества параметров: %1:%2 - %3:%4</translation>
    </message>
    <message>
        <source>%1 not contain parameter: %2=%3 from %4</source>
        <translation>%1 не содержит параметр: %2=%3 из %4</translation>
    </message>
    <message>
        <source>Electric elements group error</source>
        <translation>Ошибка группы электрических элементов</translation>
    </message>
    <message>
        <source>Electric elements can not be group:
%1</source>
        <translation>Невозможно сгруппировать электрические элементы:
%1</translation>
    </message>
    <message>
        <source>Cannot group electric elements</source>
        <translation>Невозможно сгруппировать электрические элементы</translation>
    </message>
    <message>
        <source>%1: the symbol of &quot;%2&quot; names %3 of its %4 nodes</source>
        <translation>%1: в УГО «%2» поименовано %3 из %4 узлов</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElements</name>
    <message>
        <source>Group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Group sheet components</source>
        <translation>Сгруппировать компоненты листа</translation>
    </message>
</context>
<context>
    <name>cmd::HideElectricElements</name>
    <message>
        <source>Hide electric element</source>
        <translation>Скрыть электрический элемент</translation>
    </message>
    <message>
        <source>Show electric element</source>
        <translation>Показать электрический элемент</translation>
    </message>
</context>
<context>
    <name>cmd::InitializeDimensioning</name>
    <message>
        <source>Init dimensioning</source>
        <translation>Инициализировать простановку размеров</translation>
    </message>
</context>
<context>
    <name>cmd::MergeNodes</name>
    <message>
        <source>Merge nodes</source>
        <translation>Объединить узлы</translation>
    </message>
    <message>
        <source>Cannot merge electric nodes</source>
        <translation>Невозможно объединить электрические узлы</translation>
    </message>
</context>
<context>
    <name>cmd::MergeOverlappingNodes</name>
    <message>
        <source>Merge overlapping nodes</source>
        <translation>Объединить перекрывающиеся узлы</translation>
    </message>
</context>
<context>
    <name>cmd::MergeWires</name>
    <message>
        <source>Merge wires</source>
        <translation>Объединить провода</translation>
    </message>
</context>
<context>
    <name>cmd::Move</name>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
</context>
<context>
    <name>cmd::MoveWireSegment</name>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
</context>
<context>
    <name>cmd::Paste</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste into model 3D designer is not possible!</source>
        <translation>Вставка в редактор 3D-модели невозможна!</translation>
    </message>
    <message>
        <source>Paste into electric scheme designer is not possible!</source>
        <translation>Вставка в редактор электрической схемы невозможна!</translation>
    </message>
    <message>
        <source>Paste into sheet designer is not possible!</source>
        <translation>Вставка в редактор листа невозможна!</translation>
    </message>
    <message>
        <source>Paste into complex scheme designer is not possible!</source>
        <translation>Вставка в редактор комплексной схемы невозможна!</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Невозможно вставить</translation>
    </message>
    <message>
        <source>Pasting - Technical Description</source>
        <translation>Вставка — техническое описание</translation>
    </message>
    <message>
        <source>The project does not contain all of the required elements. Technical Description cannot be pasted</source>
        <translation>Проект содержит не все необходимые элементы. Невозможно вставить техническое описание</translation>
    </message>
</context>
<context>
    <name>cmd::ProjectChangeParameters</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Изменить параметры проекта</translation>
    </message>
</context>
<context>
    <name>cmd::PullOutFromLibrary</name>
    <message>
        <source>Push into library</source>
        <translation>Привязать к библиотеке</translation>
    </message>
    <message>
        <source>Pull out from library</source>
        <translation>Отвязать от библиотеки</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveClosedWireLoop</name>
    <message>
        <source>Remove closed loops</source>
        <translation>Удалить замкнутые петли</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveCompositionBond</name>
    <message>
        <source>Remove composition bonds</source>
        <translation>Удалить точки крепления сборки</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDescriptionItem</name>
    <message>
        <source>Remove description item</source>
        <translation>Удалить позицию описания</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Нет элемента описания</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDesigner</name>
    <message>
        <source>Remove electric scheme</source>
        <translation>Удалить электрическую схему</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Удалить лист</translation>
    </message>
    <message>
        <source>Remove table</source>
        <translation>Удалить таблицу</translation>
    </message>
    <message>
        <source>Remove designer</source>
        <translation>Удалить редактор</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricComponent</name>
    <message>
        <source>Remove electric component</source>
        <translation>Удалить электрический элемент</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricalSymbol</name>
    <message>
        <source>Remove electrical symbol</source>
        <translation>Удалить УГО</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElementFromElectricGroup</name>
    <message>
        <source>Remove element from electrical group</source>
        <translation>Удалить элемент из электрической группы</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveFigureFromSymbol</name>
    <message>
        <source>Remove figure</source>
        <translation>Удалить фигуру</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveLabelFromSymbol</name>
    <message>
        <source>Remove label from symbol</source>
        <translation>Удалить надпись с УГО</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveModel</name>
    <message>
        <source>Remove models</source>
        <translation>Удалить модели</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveNodeFromSymbol</name>
    <message>
        <source>Remove node</source>
        <translation>Удалить узел</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveObject3D</name>
    <message>
        <source>Remove compositions</source>
        <translation>Удалить сборки</translation>
    </message>
</context>
<context>
    <name>cmd::RemovePage</name>
    <message>
        <source>Remove page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>У редактора нет листа</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveSheetComponent</name>
    <message>
        <source>Remove sheet component</source>
        <translation>Удалить компонент листа</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>У редактора нет листа</translation>
    </message>
</context>
<context>
    <name>cmd::Rename</name>
    <message>
        <source>Rename electric element</source>
        <translation>Переименовать электрический элемент</translation>
    </message>
    <message>
        <source>Rename designer</source>
        <translation>Переименовать редактор</translation>
    </message>
    <message>
        <source>Rename composition</source>
        <translation>Переименовать сборку</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Переименовать проект</translation>
    </message>
</context>
<context>
    <name>cmd::Replace</name>
    <message>
        <source>Replace composition</source>
        <translation>Заменить сборку</translation>
    </message>
</context>
<context>
    <name>cmd::ResizeComposition</name>
    <message>
        <source>Resize composition</source>
        <translation>Изменить размер сборки</translation>
    </message>
</context>
<context>
    <name>cmd::Rotate</name>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
</context>
<context>
    <name>cmd::Scale</name>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>cmd::SetCustomFont</name>
    <message>
        <source>Set custom font</source>
        <translation>Задать свой шрифт</translation>
    </message>
    <message>
        <source>Set default font</source>
        <translation>Задать шрифт по умолчанию</translation>
    </message>
</context>
<context>
    <name>cmd::SetProjectLabel</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Изменить параметры проекта</translation>
    </message>
</context>
<context>
    <name>cmd::SheetComponentState</name>
    <message>
        <source>Bring to front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>cmd::ShowHide</name>
    <message>
        <source>Hide sheet component</source>
        <translation>Скрыть компонент листа</translation>
    </message>
    <message>
        <source>Show sheet component</source>
        <translation>Показать компонент листа</translation>
    </message>
    <message>
        <source>Set transparency</source>
        <translation>Задать прозрачность</translation>
    </message>
    <message>
        <source>Reset transparency</source>
        <translation>Сбросить прозрачность</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Скрыть фасады</translation>
    </message>
    <message>
        <source>Show fronts</source>
        <translation>Показать фасады</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>cmd::SplitElectricWire</name>
    <message>
        <source>Split wire</source>
        <translation>Разделить провод</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElectricalElements</name>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Разгруппировать электрические элементы</translation>
    </message>
    <message>
        <source>Cannot ungroup electric elements</source>
        <translation>Невозможно разгруппировать электрические элементы</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElements</name>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Ungroup sheet components</source>
        <translation>Разгруппировать компоненты листа</translation>
    </message>
    <message>
        <source>Do you want to ungroup symbols on electrical schemes?</source>
        <translation>Разгруппировать УГО на электрических схемах?</translation>
    </message>
</context>
<context>
    <name>cmd::UnmergeNodes</name>
    <message>
        <source>Unmerge nodes</source>
        <translation>Разъединить узлы</translation>
    </message>
</context>
<context>
    <name>cmd::UpdateCompositionHoles</name>
    <message>
        <source>Update holes</source>
        <translation>Обновить отверстия</translation>
    </message>
    <message>
        <source>Updating holes</source>
        <translation>Обновление отверстий</translation>
    </message>
</context>
</TS>
