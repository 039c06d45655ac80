import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Contact',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane wordt gemaakt door één persoon die elk bericht leest.',
  'help.stepByStepGuideToEvery': 'Een stapsgewijze gids voor elke functie.',
  'help.openGuide': 'Gids openen',
  'help.gotASuggestion': 'Een suggestie?',
  'help.gotASuggestionSub': 'Stuur hem naar {email}; elk idee wordt gelezen.',
  'help.sendAnIdea': 'Idee sturen',
  'help.suggestionSubject': 'Suggestie voor Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'Wat zou Quorvane beter maken voor jou?',
  'help.emailUsHint': 'Vragen of problemen: {email}',
  'help.writeToUs': 'Schrijf ons',
  'help.copyAddress': 'Adres kopiëren',
  'help.addressCopied': 'Adres gekopieerd',
} satisfies TranslationTable;
