import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Error de red',
  'api.notSignedIn': 'No has iniciado sesión',
  'api.signInFirst': 'Inicia sesión primero',
  'api.timedOut': 'No llegó respuesta a tiempo, así que no se pudo obtener. Inténtalo de nuevo.',
  'api.tooLarge': 'La respuesta era más grande de lo que el programa lee, así que no se pudo obtener.',
} satisfies TranslationTable;
