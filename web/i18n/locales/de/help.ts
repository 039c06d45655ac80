import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Kontakt',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane wird von einer Person gemacht, die jede Nachricht liest.',
  'help.stepByStepGuideToEvery': 'Eine Schritt-für-Schritt-Anleitung zu jeder Funktion.',
  'help.openGuide': 'Anleitung öffnen',
  'help.gotASuggestion': 'Hast du eine Idee?',
  'help.gotASuggestionSub': 'Schick sie an {email}; jede Idee wird gelesen.',
  'help.sendAnIdea': 'Idee senden',
  'help.suggestionSubject': 'Vorschlag für Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'Was würde Quorvane für dich besser machen?',
  'help.emailUsHint': 'Fragen oder Probleme: {email}',
  'help.writeToUs': 'Schreib uns',
  'help.copyAddress': 'Adresse kopieren',
  'help.addressCopied': 'Adresse kopiert',
} satisfies TranslationTable;
