import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Get in touch',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane is made by one person who reads every message.',
  'help.stepByStepGuideToEvery': 'A step-by-step guide to every feature.',
  'help.openGuide': 'Open guide',
  'help.gotASuggestion': 'Got a suggestion?',
  'help.gotASuggestionSub': 'Send it to {email}; every idea is read.',
  'help.sendAnIdea': 'Send an idea',
  'help.suggestionSubject': 'Suggestion for Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'What would make Quorvane better for you?',
  'help.emailUsHint': 'Questions or problems: {email}',
  'help.writeToUs': 'Write to us',
  'help.copyAddress': 'Copy address',
  'help.addressCopied': 'Address copied',
} satisfies TranslationTable;
