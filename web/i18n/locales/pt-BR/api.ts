import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Erro de rede',
  'api.notSignedIn': 'Não conectado',
  'api.signInFirst': 'Entre primeiro',
} satisfies TranslationTable;
