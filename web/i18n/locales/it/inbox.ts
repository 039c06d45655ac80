import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Aggiungi attività via e-mail',
  'inbox.summary': "Inoltra una mail al tuo indirizzo privato e diventa un'attività sui tuoi dispositivi. Viene sigillata con la tua chiave appena arriva.",
  'inbox.turnOn': 'Attiva',
  'inbox.offHint': 'Ricevi un indirizzo tuo; solo i tuoi dispositivi possono leggere ciò che vi viene inviato.',
  'inbox.needsKeys': 'Prima sblocca la tua chiave di cifratura su questo dispositivo.',
  'inbox.turnOnTitle': 'Attivare la casella e-mail?',
  'inbox.turnOnConfirm': 'Le mail inviate al tuo indirizzo attendono sigillate sul servizio finché uno dei tuoi dispositivi non le trasforma in attività.',
  'inbox.copy': 'Copia',
  'inbox.copied': 'Copiato',
  'inbox.landsIn': 'Le attività finiscono in',
  'inbox.inboxList': 'In arrivo',
  'inbox.howItWorks':
    "L'oggetto diventa l'attività ed è letto come testo digitato, quindi date, etichette e liste funzionano. Il testo della mail va nelle note. Fino a {perTask} allegati da {size} ciascuno, {perDay} mail al giorno.",
  'inbox.privacy': "Il servizio non può leggere le tue mail: vengono sigillate con la tua chiave all'arrivo. Le mail che nessun dispositivo ritira vengono eliminate dopo {days} giorni.",
  'inbox.regenerate': 'Nuovo indirizzo',
  'inbox.regenerateConfirm': 'Creare un nuovo indirizzo? Quello vecchio smette subito di funzionare.',
  'inbox.turnOff': 'Disattiva',
  'inbox.turnOffConfirm': "Disattivare la casella e-mail? Le mail inviate all'indirizzo non arriveranno più.",
  'inbox.turnOffConfirmPending': {
    one: 'Disattivare la casella e-mail? {n} mail è ancora in attesa e andrà persa.',
    many: 'Disattivare la casella e-mail? {n} mail sono ancora in attesa e andranno perse.',
    other: 'Disattivare la casella e-mail? {n} mail sono ancora in attesa e andranno perse.',
  },
  'inbox.failed': 'Non ha funzionato. Riprova più tardi.',
  'inbox.noSubject': '(nessun oggetto)',
  'inbox.fromLine': 'Da: {from}',
  'inbox.taskAddedFromEmail': 'Attività aggiunta da e-mail: {title}',
  'inbox.open': 'Apri',
  'inbox.address': 'Il tuo indirizzo di arrivo',
} satisfies TranslationTable;
