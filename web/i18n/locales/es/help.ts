import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Contacto',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane lo hace una sola persona que lee cada mensaje.',
  'help.stepByStepGuideToEvery': 'Una guía paso a paso de cada función.',
  'help.openGuide': 'Abrir guía',
  'help.gotASuggestion': '¿Tienes una sugerencia?',
  'help.gotASuggestionSub': 'Envíala a {email}; se lee cada idea.',
  'help.sendAnIdea': 'Enviar una idea',
  'help.suggestionSubject': 'Sugerencia para Quorvane ({os}, {appVersion})',
  'help.suggestionBody': '¿Qué haría Quorvane mejor para ti?',
  'help.emailUsHint': 'Preguntas o problemas: {email}',
  'help.writeToUs': 'Escríbenos',
  'help.copyAddress': 'Copiar dirección',
  'help.addressCopied': 'Dirección copiada',
} satisfies TranslationTable;
