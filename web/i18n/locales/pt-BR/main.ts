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
  'main.databaseEmpty':
    'Seus dados salvos estavam vazios: o arquivo do banco de dados não tinha nada, então não havia o que carregar. O que estava ao lado foi guardado na pasta “damaged-storage” da pasta de dados do Quorvane, e começou-se do zero.',
  'main.databaseLogMissing':
    'Faltava o registro de alterações recentes ao lado dos seus dados salvos, então as últimas alterações podem ter se perdido. Uma cópia dos dados como foram encontrados foi guardada na pasta “damaged-storage” da pasta de dados do Quorvane; o resto está carregado.',
  'main.recordsKeptAside': {
    one: '{count} registro salvo não pôde ser lido (sem id ou danificado) e ficou de fora. Os dados como foram encontrados foram guardados à parte; todo o resto está carregado e é salvo.',
    many: '{count} de registros salvos não puderam ser lidos (sem id ou danificados) e ficaram de fora. Os dados como foram encontrados foram guardados à parte; todo o resto está carregado e é salvo.',
    other: '{count} registros salvos não puderam ser lidos (sem id ou danificados) e ficaram de fora. Os dados como foram encontrados foram guardados à parte; todo o resto está carregado e é salvo.',
  },
  'main.recordsNotKept': {
    one: '{count} registro salvo não pôde ser lido, e os dados como foram encontrados não puderam ser guardados à parte. Nada é gravado por cima, então as alterações feitas agora não são salvas.',
    many: '{count} de registros salvos não puderam ser lidos, e os dados como foram encontrados não puderam ser guardados à parte. Nada é gravado por cima, então as alterações feitas agora não são salvas.',
    other:
      '{count} registros salvos não puderam ser lidos, e os dados como foram encontrados não puderam ser guardados à parte. Nada é gravado por cima, então as alterações feitas agora não são salvas.',
  },
} satisfies TranslationTable;
