import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Taken toevoegen via e-mail',
  'inbox.summary': 'Stuur een mail door naar je privéadres en hij wordt een taak op je apparaten. Hij wordt bij aankomst met jouw sleutel verzegeld.',
  'inbox.turnOn': 'Aanzetten',
  'inbox.offHint': 'Je krijgt een eigen adres; alleen jouw apparaten kunnen lezen wat erheen wordt gestuurd.',
  'inbox.needsKeys': 'Ontgrendel eerst je versleutelingssleutel op dit apparaat.',
  'inbox.turnOnTitle': 'E-mailinbox aanzetten?',
  'inbox.turnOnConfirm': 'Mail naar je adres wacht verzegeld bij de dienst tot een van je apparaten er een taak van maakt.',
  'inbox.copy': 'Kopiëren',
  'inbox.copied': 'Gekopieerd',
  'inbox.landsIn': 'Taken komen in',
  'inbox.inboxList': 'Inbox',
  'inbox.howItWorks':
    'Het onderwerp wordt de taak en wordt gelezen als getypte tekst, dus datums, labels en lijsten werken. De tekst van de mail komt in de notities. Tot {perTask} bijlagen van elk {size}, {perDay} mails per dag.',
  'inbox.privacy': 'De dienst kan je mail niet lezen: die wordt bij aankomst met jouw sleutel verzegeld. Mail die geen apparaat ophaalt, wordt na {days} dagen verwijderd.',
  'inbox.regenerate': 'Nieuw adres',
  'inbox.regenerateConfirm': 'Een nieuw adres maken? Het oude werkt dan meteen niet meer.',
  'inbox.turnOff': 'Uitzetten',
  'inbox.turnOffConfirm': 'E-mailinbox uitzetten? Mail naar het adres komt dan niet meer aan.',
  'inbox.turnOffConfirmPending': { one: 'E-mailinbox uitzetten? {n} mail wacht nog en gaat verloren.', other: 'E-mailinbox uitzetten? {n} mails wachten nog en gaan verloren.' },
  'inbox.failed': 'Dat is niet gelukt. Probeer het later opnieuw.',
  'inbox.noSubject': '(geen onderwerp)',
  'inbox.fromLine': 'Van: {from}',
  'inbox.taskAddedFromEmail': 'Taak toegevoegd uit e-mail: {title}',
  'inbox.open': 'Openen',
  'inbox.address': 'Je inboxadres',
} satisfies TranslationTable;
