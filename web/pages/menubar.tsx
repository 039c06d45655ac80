import { createRoot } from 'react-dom/client';
import '../styles/global.css';
import './smallPages.css';
import { PanelApp } from './PanelApp';
import { startSmallPage } from './smallPage';

startSmallPage();
const root = document.getElementById('root');
if (root) createRoot(root).render(<PanelApp />);
