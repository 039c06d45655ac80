import { act } from 'react';
import { describe, expect, it } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { IntegrationsPage } from './IntegrationsPage';

useReactHost();

describe('the integrations page', () => {
  it('announces the extensions still to come, last', () => {
    act(() => root.render(<IntegrationsPage />));
    const card = host.querySelector('section[aria-labelledby="extensions-card-title"]')!;
    expect(card.textContent).toBe('More extensionsShortcuts, widgets, e-mail to task and more are on the way.Planned');
    expect(host.lastElementChild).toBe(card);
  });
});
