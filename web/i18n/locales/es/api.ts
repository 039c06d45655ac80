import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Error de red',
  'api.notSignedIn': 'No has iniciado sesión',
  'api.signInFirst': 'Inicia sesión primero',
} satisfies TranslationTable;
