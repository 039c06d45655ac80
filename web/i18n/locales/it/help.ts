import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Contatti',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane è fatto da una sola persona che legge ogni messaggio.',
  'help.stepByStepGuideToEvery': 'Una guida passo passo a ogni funzione.',
  'help.openGuide': 'Apri la guida',
  'help.gotASuggestion': 'Hai un suggerimento?',
  'help.gotASuggestionSub': 'Mandalo a {email}; ogni idea viene letta.',
  'help.sendAnIdea': 'Invia un’idea',
  'help.suggestionSubject': 'Suggerimento per Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'Cosa renderebbe Quorvane migliore per te?',
  'help.emailUsHint': 'Domande o problemi: {email}',
  'help.writeToUs': 'Scrivici',
  'help.copyAddress': 'Copia indirizzo',
  'help.addressCopied': 'Indirizzo copiato',
} satisfies TranslationTable;
