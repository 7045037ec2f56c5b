<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
    The Russian texts of the starter library: the messages of starter_library_en.ts (which describes the
    contexts), in the words of runner/lang/glossary.md. The build compiles this file into bin/db/lib-ru.qm.
-->
<TS version="2.1" language="ru_RU">
<context>
    <name>Library</name>
    <message>
        <source>Obudowy</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Akcesoria</source>
        <translation>Принадлежности</translation>
    </message>
    <message>
        <source>Aparatura elektryczna</source>
        <translation>Электрооборудование</translation>
    </message>
    <message>
        <source>Symbole elektryczne</source>
        <translation>Условные обозначения</translation>
    </message>
    <message>
        <source>Podstawowe symbole elektryczne</source>
        <translation>Базовые условные обозначения</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Obudowy</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Natynkowe stalowe</source>
        <translation>Настенные стальные</translation>
    </message>
    <message>
        <source>Płyty montażowe</source>
        <translation>Монтажные панели</translation>
    </message>
    <message>
        <source>Drzwi</source>
        <translation>Двери</translation>
    </message>
    <message>
        <source>Rozdzielnice modułowe</source>
        <translation>Распределительные щиты</translation>
    </message>
    <message>
        <source>Natynkowe</source>
        <translation>Накладные</translation>
    </message>
    <message>
        <source>Szyny</source>
        <translation>DIN-рейки</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Кабель-каналы</translation>
    </message>
    <message>
        <source>Pokrywy</source>
        <translation>Крышки</translation>
    </message>
    <message>
        <source>Ograniczniki końcowe</source>
        <translation>Концевые упоры</translation>
    </message>
    <message>
        <source>Listwy zaciskowe</source>
        <translation>Клеммные колодки</translation>
    </message>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe</source>
        <translation>Автоматические выключатели</translation>
    </message>
    <message>
        <source>1P</source>
        <translation>1P</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>3P</source>
        <translation>3P</translation>
    </message>
    <message>
        <source>4P</source>
        <translation>4P</translation>
    </message>
    <message>
        <source>3P+N</source>
        <translation>3P+N</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowoprądowe</source>
        <translation>УЗО</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowonadprądowe</source>
        <translation>Дифференциальные автоматы</translation>
    </message>
    <message>
        <source>Łączniki</source>
        <translation>Коммутационные аппараты</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Выключатели-разъединители</translation>
    </message>
    <message>
        <source>Styczniki</source>
        <translation>Контакторы</translation>
    </message>
    <message>
        <source>Zasilacze</source>
        <translation>Блоки питания</translation>
    </message>
    <message>
        <source>Ograniczniki przepięć</source>
        <translation>Ограничители перенапряжений</translation>
    </message>
    <message>
        <source>Sygnalizacja</source>
        <translation>Сигнализация</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Соединительные шины</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Клеммы</translation>
    </message>
    <message>
        <source>Przelotowe</source>
        <translation>Проходные</translation>
    </message>
    <message>
        <source>Ochronne PE</source>
        <translation>Защитные PE</translation>
    </message>
    <message>
        <source>Neutralne N</source>
        <translation>Нейтральные N</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Odbiorniki</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>Sterowanie</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Układ schematu</source>
        <translation>Элементы схемы</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>Obudowa natynkowa 400x500x200</source>
        <translation>Настенный корпус 400x500x200</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 600x800x250</source>
        <translation>Настенный корпус 600x800x250</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 800x1000x300</source>
        <translation>Настенный корпус 800x1000x300</translation>
    </message>
    <message>
        <source>Płyta montażowa 400x500</source>
        <translation>Монтажная панель 400x500</translation>
    </message>
    <message>
        <source>Płyta montażowa 600x800</source>
        <translation>Монтажная панель 600x800</translation>
    </message>
    <message>
        <source>Płyta montażowa 800x1000</source>
        <translation>Монтажная панель 800x1000</translation>
    </message>
    <message>
        <source>Drzwi 400x500</source>
        <translation>Дверь 400x500</translation>
    </message>
    <message>
        <source>Drzwi 600x800</source>
        <translation>Дверь 600x800</translation>
    </message>
    <message>
        <source>Drzwi 800x1000</source>
        <translation>Дверь 800x1000</translation>
    </message>
    <message>
        <source>Rozdzielnica natynkowa 2x12 modułów</source>
        <translation>Распределительный щит 2x12 модулей</translation>
    </message>
    <message>
        <source>Szyna TS 35x7,5</source>
        <translation>DIN-рейка TS 35x7,5</translation>
    </message>
    <message>
        <source>Kanał kablowy 40x60</source>
        <translation>Кабель-канал 40x60</translation>
    </message>
    <message>
        <source>Kanał kablowy 60x60</source>
        <translation>Кабель-канал 60x60</translation>
    </message>
    <message>
        <source>Pokrywa kanału 40</source>
        <translation>Крышка кабель-канала 40</translation>
    </message>
    <message>
        <source>Pokrywa kanału 60</source>
        <translation>Крышка кабель-канала 60</translation>
    </message>
    <message>
        <source>Ogranicznik końcowy TS 35</source>
        <translation>Концевой упор TS 35</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 7-otworowa</source>
        <translation>Клеммная колодка PE на 7 отверстий</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 12-otworowa</source>
        <translation>Клеммная колодка PE на 12 отверстий</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 7-otworowa</source>
        <translation>Клеммная колодка N на 7 отверстий</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 12-otworowa</source>
        <translation>Клеммная колодка N на 12 отверстий</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 1P</source>
        <translation>Автоматический выключатель B6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 1P</source>
        <translation>Автоматический выключатель B10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 1P</source>
        <translation>Автоматический выключатель B13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 1P</source>
        <translation>Автоматический выключатель B16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 1P</source>
        <translation>Автоматический выключатель B20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 1P</source>
        <translation>Автоматический выключатель B25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 1P</source>
        <translation>Автоматический выключатель B32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 1P</source>
        <translation>Автоматический выключатель B40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 1P</source>
        <translation>Автоматический выключатель B50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 1P</source>
        <translation>Автоматический выключатель B63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 1P</source>
        <translation>Автоматический выключатель C6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 1P</source>
        <translation>Автоматический выключатель C10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 1P</source>
        <translation>Автоматический выключатель C13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 1P</source>
        <translation>Автоматический выключатель C16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 1P</source>
        <translation>Автоматический выключатель C20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 1P</source>
        <translation>Автоматический выключатель C25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 1P</source>
        <translation>Автоматический выключатель C32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 1P</source>
        <translation>Автоматический выключатель C40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 1P</source>
        <translation>Автоматический выключатель C50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 1P</source>
        <translation>Автоматический выключатель C63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 2P</source>
        <translation>Автоматический выключатель B6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 2P</source>
        <translation>Автоматический выключатель B10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 2P</source>
        <translation>Автоматический выключатель B13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 2P</source>
        <translation>Автоматический выключатель B16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 2P</source>
        <translation>Автоматический выключатель B20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 2P</source>
        <translation>Автоматический выключатель B25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 2P</source>
        <translation>Автоматический выключатель B32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 2P</source>
        <translation>Автоматический выключатель B40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 2P</source>
        <translation>Автоматический выключатель B50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 2P</source>
        <translation>Автоматический выключатель B63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 2P</source>
        <translation>Автоматический выключатель C6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 2P</source>
        <translation>Автоматический выключатель C10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 2P</source>
        <translation>Автоматический выключатель C13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 2P</source>
        <translation>Автоматический выключатель C16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 2P</source>
        <translation>Автоматический выключатель C20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 2P</source>
        <translation>Автоматический выключатель C25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 2P</source>
        <translation>Автоматический выключатель C32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 2P</source>
        <translation>Автоматический выключатель C40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 2P</source>
        <translation>Автоматический выключатель C50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 2P</source>
        <translation>Автоматический выключатель C63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 3P</source>
        <translation>Автоматический выключатель B6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P</source>
        <translation>Автоматический выключатель B10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 3P</source>
        <translation>Автоматический выключатель B13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P</source>
        <translation>Автоматический выключатель B16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P</source>
        <translation>Автоматический выключатель B20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P</source>
        <translation>Автоматический выключатель B25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P</source>
        <translation>Автоматический выключатель B32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 3P</source>
        <translation>Автоматический выключатель B40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 3P</source>
        <translation>Автоматический выключатель B50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 3P</source>
        <translation>Автоматический выключатель B63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 3P</source>
        <translation>Автоматический выключатель C6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P</source>
        <translation>Автоматический выключатель C10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 3P</source>
        <translation>Автоматический выключатель C13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P</source>
        <translation>Автоматический выключатель C16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P</source>
        <translation>Автоматический выключатель C20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P</source>
        <translation>Автоматический выключатель C25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P</source>
        <translation>Автоматический выключатель C32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 3P</source>
        <translation>Автоматический выключатель C40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 3P</source>
        <translation>Автоматический выключатель C50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 3P</source>
        <translation>Автоматический выключатель C63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 4P</source>
        <translation>Автоматический выключатель B6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 4P</source>
        <translation>Автоматический выключатель B10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 4P</source>
        <translation>Автоматический выключатель B13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 4P</source>
        <translation>Автоматический выключатель B16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 4P</source>
        <translation>Автоматический выключатель B20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 4P</source>
        <translation>Автоматический выключатель B25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 4P</source>
        <translation>Автоматический выключатель B32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 4P</source>
        <translation>Автоматический выключатель B40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 4P</source>
        <translation>Автоматический выключатель B50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 4P</source>
        <translation>Автоматический выключатель B63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 4P</source>
        <translation>Автоматический выключатель C6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 4P</source>
        <translation>Автоматический выключатель C10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 4P</source>
        <translation>Автоматический выключатель C13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 4P</source>
        <translation>Автоматический выключатель C16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 4P</source>
        <translation>Автоматический выключатель C20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 4P</source>
        <translation>Автоматический выключатель C25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 4P</source>
        <translation>Автоматический выключатель C32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 4P</source>
        <translation>Автоматический выключатель C40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 4P</source>
        <translation>Автоматический выключатель C50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 4P</source>
        <translation>Автоматический выключатель C63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P+N</source>
        <translation>Автоматический выключатель B10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P+N</source>
        <translation>Автоматический выключатель B16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P+N</source>
        <translation>Автоматический выключатель B20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P+N</source>
        <translation>Автоматический выключатель B25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P+N</source>
        <translation>Автоматический выключатель B32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P+N</source>
        <translation>Автоматический выключатель C10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P+N</source>
        <translation>Автоматический выключатель C16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P+N</source>
        <translation>Автоматический выключатель C20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P+N</source>
        <translation>Автоматический выключатель C25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P+N</source>
        <translation>Автоматический выключатель C32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 25A 30mA</source>
        <translation>УЗО 2P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 40A 30mA</source>
        <translation>УЗО 2P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 63A 30mA</source>
        <translation>УЗО 2P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 25A 30mA</source>
        <translation>УЗО 4P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 40A 30mA</source>
        <translation>УЗО 4P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 63A 30mA</source>
        <translation>УЗО 4P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P+N B16 30mA</source>
        <translation>Дифференциальный автомат 1P+N B16 30mA</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 63A</source>
        <translation>Выключатель-разъединитель 3P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 100A</source>
        <translation>Выключатель-разъединитель 3P 100A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 40A</source>
        <translation>Выключатель-разъединитель 4P 40A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 63A</source>
        <translation>Выключатель-разъединитель 4P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 100A</source>
        <translation>Выключатель-разъединитель 4P 100A</translation>
    </message>
    <message>
        <source>Stycznik 3P 25A 1NO 230V</source>
        <translation>Контактор 3P 25A 1NO 230V</translation>
    </message>
    <message>
        <source>Zasilacz 24V DC 2,5A</source>
        <translation>Блок питания 24V DC 2,5A</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć T2 3P+N</source>
        <translation>Ограничитель перенапряжений T2 3P+N</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna faz L1 L2 L3</source>
        <translation>Индикатор фаз L1 L2 L3</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 1P 12 modułów</source>
        <translation>Шина соединительная 1P на 12 модулей</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 3P 12 modułów</source>
        <translation>Шина соединительная 3P на 12 модулей</translation>
    </message>
    <message>
        <source>Złączka przelotowa 2,5 mm²</source>
        <translation>Проходная клемма 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka przelotowa 4 mm²</source>
        <translation>Проходная клемма 4 mm²</translation>
    </message>
    <message>
        <source>Złączka przelotowa 10 mm²</source>
        <translation>Проходная клемма 10 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 2,5 mm²</source>
        <translation>Клемма PE 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 4 mm²</source>
        <translation>Клемма PE 4 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 10 mm²</source>
        <translation>Клемма PE 10 mm²</translation>
    </message>
    <message>
        <source>Złączka N 2,5 mm²</source>
        <translation>Клемма N 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka N 4 mm²</source>
        <translation>Клемма N 4 mm²</translation>
    </message>
    <message>
        <source>Złączka N 10 mm²</source>
        <translation>Клемма N 10 mm²</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE 400V</source>
        <translation>Питание 3/N/PE 400V</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE 230V</source>
        <translation>Питание 1/N/PE 230V</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Двигатель 3~</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Цепь освещения</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Цепь розеток</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Сигнальная лампа</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Вспомогательный замыкающий контакт</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Вспомогательный размыкающий контакт</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Катушка контактора</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodów</source>
        <translation>Пересечение проводов</translation>
    </message>
    <message>
        <source>Wyjście obwodu</source>
        <translation>Выход цепи</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Заземление</translation>
    </message>
    <message>
        <source>Doprowadzenie</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>ParameterValue</name>
    <message>
        <source>brak</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>RAL 7035 malowana proszkowo</source>
        <translation>RAL 7035, порошковая окраска</translation>
    </message>
    <message>
        <source>ocynkowana</source>
        <translation>оцинкованная</translation>
    </message>
    <message>
        <source>RAL 9010 tworzywo sztuczne</source>
        <translation>RAL 9010, пластик</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Кабель-каналы</translation>
    </message>
    <message>
        <source>Pokrywy kanałów</source>
        <translation>Крышки кабель-каналов</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe</source>
        <translation>Автоматические выключатели</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe 3P+N</source>
        <translation>Автоматические выключатели 3P+N</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowoprądowe</source>
        <translation>УЗО</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Выключатели-разъединители</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Соединительные шины</translation>
    </message>
    <message>
        <source>Złączki przelotowe</source>
        <translation>Проходные клеммы</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>2,5 mm²</source>
        <translation>2,5 mm²</translation>
    </message>
    <message>
        <source>4 mm²</source>
        <translation>4 mm²</translation>
    </message>
    <message>
        <source>10 mm²</source>
        <translation>10 mm²</translation>
    </message>
    <message>
        <source>Złączki ochronne PE</source>
        <translation>Клеммы PE</translation>
    </message>
    <message>
        <source>Złączki N</source>
        <translation>Клеммы N</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>wysokość</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>szerokość</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>głębokość</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>ilość komór</source>
        <translation>Количество рядов</translation>
    </message>
    <message>
        <source>daszek</source>
        <translation>Козырёк</translation>
    </message>
    <message>
        <source>typ powierzchni</source>
        <translation>Покрытие</translation>
    </message>
    <message>
        <source>długość</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>szerokość kanału</source>
        <translation>Ширина кабель-канала</translation>
    </message>
    <message>
        <source>prąd znamionowy</source>
        <translation>Номинальный ток</translation>
    </message>
    <message>
        <source>charakterystyka</source>
        <translation>Характеристика срабатывания</translation>
    </message>
    <message>
        <source>liczba biegunów</source>
        <translation>Число полюсов</translation>
    </message>
    <message>
        <source>znamionowy prąd różnicowy</source>
        <translation>Номинальный дифференциальный ток</translation>
    </message>
    <message>
        <source>przekrój</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>Номинальное напряжение</translation>
    </message>
    <message>
        <source>liczba modułów</source>
        <translation>Число модулей</translation>
    </message>
    <message>
        <source>oznaczenie</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>serialNumber</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>cdn_code</source>
        <translation>Код заказа</translation>
    </message>
    <message>
        <source>exchangeGroup</source>
        <translation>Группа замены</translation>
    </message>
    <message>
        <source>internalCompositionVisibility</source>
        <translation>Показ внутренних частей</translation>
    </message>
    <message>
        <source>electricWireLength</source>
        <translation>Длина провода</translation>
    </message>
    <message>
        <source>electricWireName</source>
        <translation>Имя провода</translation>
    </message>
    <message>
        <source>electricWireVeinsCount</source>
        <translation>Число жил</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>Wyłącznik nadprądowy 1P</source>
        <translation>Автоматический выключатель 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 2P</source>
        <translation>Автоматический выключатель 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 3P</source>
        <translation>Автоматический выключатель 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 4P</source>
        <translation>Автоматический выключатель 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 1P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Автоматический выключатель, 1P, с тепловым и электромагнитным расцепителем</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 2P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Автоматический выключатель, 2P, с тепловым и электромагнитным расцепителем</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 3P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Автоматический выключатель, 3P, с тепловым и электромагнитным расцепителем</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 4P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Автоматический выключатель, 4P, с тепловым и электромагнитным расцепителем</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 1P</source>
        <translation>УЗО 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P</source>
        <translation>УЗО 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 3P</source>
        <translation>УЗО 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P</source>
        <translation>УЗО 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 1P</source>
        <translation>Выключатель дифференциального тока без защиты от сверхтока, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 2P</source>
        <translation>Выключатель дифференциального тока без защиты от сверхтока, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 3P</source>
        <translation>Выключатель дифференциального тока без защиты от сверхтока, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 4P</source>
        <translation>Выключатель дифференциального тока без защиты от сверхтока, 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P</source>
        <translation>Дифференциальный автомат 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 2P</source>
        <translation>Дифференциальный автомат 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 3P</source>
        <translation>Дифференциальный автомат 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 4P</source>
        <translation>Дифференциальный автомат 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 1P</source>
        <translation>Выключатель дифференциального тока со встроенной защитой от сверхтока, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 2P</source>
        <translation>Выключатель дифференциального тока со встроенной защитой от сверхтока, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 3P</source>
        <translation>Выключатель дифференциального тока со встроенной защитой от сверхтока, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 4P</source>
        <translation>Выключатель дифференциального тока со встроенной защитой от сверхтока, 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 1P</source>
        <translation>Выключатель-разъединитель 1P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 2P</source>
        <translation>Выключатель-разъединитель 2P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P</source>
        <translation>Выключатель-разъединитель 3P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P</source>
        <translation>Выключатель-разъединитель 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 1P, do łączenia pod obciążeniem</source>
        <translation>Выключатель-разъединитель, 1P, для коммутации под нагрузкой</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 2P, do łączenia pod obciążeniem</source>
        <translation>Выключатель-разъединитель, 2P, для коммутации под нагрузкой</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 3P, do łączenia pod obciążeniem</source>
        <translation>Выключатель-разъединитель, 3P, для коммутации под нагрузкой</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 4P, do łączenia pod obciążeniem</source>
        <translation>Выключатель-разъединитель, 4P, для коммутации под нагрузкой</translation>
    </message>
    <message>
        <source>Stycznik 1P + NO</source>
        <translation>Контактор 1P + НО</translation>
    </message>
    <message>
        <source>Stycznik 2P + NO</source>
        <translation>Контактор 2P + НО</translation>
    </message>
    <message>
        <source>Stycznik 3P + NO</source>
        <translation>Контактор 3P + НО</translation>
    </message>
    <message>
        <source>Stycznik 4P + NO</source>
        <translation>Контактор 4P + НО</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 1P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Главные контакты контактора, 1P, с одним замыкающим вспомогательным контактом 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 2P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Главные контакты контактора, 2P, с одним замыкающим вспомогательным контактом 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 3P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Главные контакты контактора, 3P, с одним замыкающим вспомогательным контактом 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 4P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Главные контакты контактора, 4P, с одним замыкающим вспомогательным контактом 13-14</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 1P</source>
        <translation>Ограничитель перенапряжений 1P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 2P</source>
        <translation>Ограничитель перенапряжений 2P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 3P</source>
        <translation>Ограничитель перенапряжений 3P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 4P</source>
        <translation>Ограничитель перенапряжений 4P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 1P, do przewodu ochronnego</source>
        <translation>Устройство защиты от перенапряжений, 1P, на защитный проводник</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 2P, do przewodu ochronnego</source>
        <translation>Устройство защиты от перенапряжений, 2P, на защитный проводник</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 3P, do przewodu ochronnego</source>
        <translation>Устройство защиты от перенапряжений, 3P, на защитный проводник</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 4P, do przewodu ochronnego</source>
        <translation>Устройство защиты от перенапряжений, 4P, на защитный проводник</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 1P</source>
        <translation>Индикаторы фаз 1P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 2P</source>
        <translation>Индикаторы фаз 2P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 3P</source>
        <translation>Индикаторы фаз 3P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 4P</source>
        <translation>Индикаторы фаз 4P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 1P</source>
        <translation>Соединительная шина 1P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 2P</source>
        <translation>Соединительная шина 2P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 3P</source>
        <translation>Соединительная шина 3P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 4P</source>
        <translation>Соединительная шина 4P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 1P</source>
        <translation>Шина, соединяющая зажимы ряда аппаратов, 1P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 2P</source>
        <translation>Шина, соединяющая зажимы ряда аппаратов, 2P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 3P</source>
        <translation>Шина, соединяющая зажимы ряда аппаратов, 3P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 4P</source>
        <translation>Шина, соединяющая зажимы ряда аппаратов, 4P</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Катушка контактора</translation>
    </message>
    <message>
        <source>Cewka stycznika lub przekaźnika, A1-A2</source>
        <translation>Катушка контактора или реле, A1-A2</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Вспомогательный замыкающий контакт</translation>
    </message>
    <message>
        <source>Styk zwierny</source>
        <translation>Замыкающий контакт</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Вспомогательный размыкающий контакт</translation>
    </message>
    <message>
        <source>Styk rozwierny</source>
        <translation>Размыкающий контакт</translation>
    </message>
    <message>
        <source>Złączka</source>
        <translation>Клемма</translation>
    </message>
    <message>
        <source>Złączka przelotowa</source>
        <translation>Проходная клемма</translation>
    </message>
    <message>
        <source>Złączka PE</source>
        <translation>Клемма PE</translation>
    </message>
    <message>
        <source>Złączka ochronna PE</source>
        <translation>Клемма защитного проводника PE</translation>
    </message>
    <message>
        <source>Zasilacz AC/DC</source>
        <translation>Блок питания AC/DC</translation>
    </message>
    <message>
        <source>Zasilacz, wejście AC, wyjście DC</source>
        <translation>Блок питания, вход AC, выход DC</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE</source>
        <translation>Питание 3/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE</source>
        <translation>Питание 1/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie trójfazowe z przewodem neutralnym i ochronnym</source>
        <translation>Трёхфазное питание с нейтральным и защитным проводниками</translation>
    </message>
    <message>
        <source>Zasilanie jednofazowe z przewodem neutralnym i ochronnym</source>
        <translation>Однофазное питание с нейтральным и защитным проводниками</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Двигатель 3~</translation>
    </message>
    <message>
        <source>Silnik trójfazowy</source>
        <translation>Трёхфазный двигатель</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Сигнальная лампа</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Цепь освещения</translation>
    </message>
    <message>
        <source>Odbiornik oświetleniowy</source>
        <translation>Осветительная нагрузка</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz względem przewodu neutralnego</source>
        <translation>Индикаторы фаз относительно нейтрального проводника</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Цепь розеток</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodu z szyną</source>
        <translation>Пересечение провода с шиной</translation>
    </message>
    <message>
        <source>Zacisk wyjściowy obwodu</source>
        <translation>Выходной зажим цепи</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Заземление</translation>
    </message>
    <message>
        <source>Doprowadzenie obwodu</source>
        <translation>Ввод цепи</translation>
    </message>
</context>
</TS>
