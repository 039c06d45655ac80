import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Nous contacter',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane est fait par une seule personne qui lit chaque message.',
  'help.stepByStepGuideToEvery': 'Un guide pas à pas de chaque fonction.',
  'help.openGuide': 'Ouvrir le guide',
  'help.gotASuggestion': 'Une suggestion ?',
  'help.gotASuggestionSub': 'Envoyez-la à {email} ; chaque idée est lue.',
  'help.sendAnIdea': 'Envoyer une idée',
  'help.suggestionSubject': 'Suggestion pour Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'Qu’est-ce qui rendrait Quorvane meilleur pour vous ?',
  'help.emailUsHint': 'Questions ou problèmes : {email}',
  'help.writeToUs': 'Nous écrire',
  'help.copyAddress': 'Copier l’adresse',
  'help.addressCopied': 'Adresse copiée',
} satisfies TranslationTable;
