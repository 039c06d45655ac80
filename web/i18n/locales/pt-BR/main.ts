import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Conectado',
  'main.signInFailed': 'Falha ao entrar ({authError})',
  'main.cannotSave': 'Não é possível salvar suas alterações agora. Deixe o Quorvane aberto: ele continua tentando.',
  'main.workAtRisk': 'O salvamento continua falhando, então as alterações feitas desde então podem se perder. Baixe uma cópia dos seus dados para mantê-las; o Quorvane continua tentando.',
  'main.closeUnsaved': 'Suas últimas alterações ainda não foram salvas. Fechar o Quorvane mesmo assim e perdê-las?',
  'main.dataKeptAside': 'Alguns dados salvos não puderam ser lidos. Eles foram guardados à parte, e suas alterações são salvas.',
  'main.dataNotSaved': 'Não foi possível abrir seus dados salvos. Nada é gravado por cima, então as alterações feitas agora não são salvas.',
  'main.databaseKeptAside':
    'Não foi possível abrir seus dados salvos. Eles foram mantidos intactos na pasta “damaged-storage” da pasta de dados do Quorvane, e tudo recomeçou: suas alterações são salvas.',
} satisfies TranslationTable;
